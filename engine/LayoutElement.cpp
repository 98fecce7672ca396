#include "engine/LayoutElement.h"

#include "engine/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetDirty() {
    // Also when it was just disabled: its parent's layout loses its values.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine

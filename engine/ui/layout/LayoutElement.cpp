#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetDirty() {
    // Also when it was just disabled: its parent's layout loses its values.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine

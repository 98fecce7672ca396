#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetDirty() {
    // Also when it was just disabled: its parent's layout loses its values.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine

// The stored fields of LayoutElement's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::LayoutElement, UIBehaviour, ignoreLayout_, minWidth_, minHeight_,
                             preferredWidth_, preferredHeight_, flexibleWidth_, flexibleHeight_, layoutPriority_)

/*
 * Holds up to three animation references for a layout and plays none of them itself.
 */
#pragma once
#include "engine/scene/Fields.h"
#include "ui/layouts/DynamicLayoutAnimation.h"
#include "ui/layouts/DynamicLayoutReorderAnimation.h"

namespace ZEV::Layouts {

// The show, hide and reorder animations of a layout, each possibly none.
class DynamicLayoutAnimationLibrary {
public:
    // Show and hide share one type, as the mode passed to Play selects the direction, so one
    // component can fill both slots. The getters return references to the fields, so a kept
    // reference shows a later Set.
    const Engine::Ref<DynamicLayoutAnimation>& ShowAnimation() const { return showAnimation; }
    void SetShowAnimation(Engine::Ref<DynamicLayoutAnimation> value) { showAnimation = std::move(value); }
    const Engine::Ref<DynamicLayoutAnimation>& HideAnimation() const { return hideAnimation; }
    void SetHideAnimation(Engine::Ref<DynamicLayoutAnimation> value) { hideAnimation = std::move(value); }
    const Engine::Ref<DynamicLayoutReorderAnimation>& ReorderAnimation() const { return reorderAnimation; }
    void SetReorderAnimation(Engine::Ref<DynamicLayoutReorderAnimation> value) {
        reorderAnimation = std::move(value);
    }

    // The names are repeated in the field list of the source file, so a rename has to be made in
    // both places.
    Engine::Ref<DynamicLayoutAnimation> showAnimation;
    Engine::Ref<DynamicLayoutAnimation> hideAnimation;
    Engine::Ref<DynamicLayoutReorderAnimation> reorderAnimation;

    ENGINE_DECLARE_FIELDS(DynamicLayoutAnimationLibrary)
};

} // namespace ZEV::Layouts

/*
 * Maps the mode to a start and an end alpha and leaves the fade over time to a shared helper;
 * without a layout or canvas group an empty task is returned.
 */
#include "ui/layouts/DynamicLayoutFadeAnimation.h"

#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/LayoutFade.h"

namespace ZEV::Layouts {

Engine::Task<> DynamicLayoutFadeAnimation::Play(Engine::Ref<DynamicLayout> layout, std::shared_ptr<Adapter>,
                                                DynamicLayoutAnimationMode mode) {
    if (!layout) return {};
    auto group = detail::CanvasGroupOf(*layout);
    if (!group) return {};
    const bool show = mode == DynamicLayoutAnimationMode::Show;
    // Applied at once, so the layout is not seen at its old alpha before the fade takes its first
    // step.
    if (show) group->SetAlpha(0);
    return detail::FadeCanvasGroup(group, show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, time, easing);
}

} // namespace ZEV::Layouts

// The stored fields of DynamicLayoutFadeAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::DynamicLayoutFadeAnimation, DynamicLayoutAnimation, time, easing)

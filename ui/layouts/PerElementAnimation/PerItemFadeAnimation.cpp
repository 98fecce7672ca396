/*
 * Fades an element by driving the alpha of its canvas group: Init prepares a show, Play hands the
 * group to FadeCanvasGroup and returns its task. Each looks the group up anew, so nothing is kept
 * between them.
 */
#include "ui/layouts/PerElementAnimation/PerItemFadeAnimation.h"

#include "ui/layouts/LayoutFade.h"

namespace ZEV::Layouts::PerElementAnimation {

void PerItemFadeAnimation::Init(const Engine::Ref<DynamicLayout>&, const std::shared_ptr<Adapter>&,
                                DynamicLayoutAnimationMode mode, const DynamicLayoutCreatedElement& element,
                                int) {
    auto* rect = element.RectTransform().get();
    if (!rect) return;
    auto group = detail::CanvasGroupOf(*rect);
    // A hide leaves the alpha alone, as its elements must stay visible until their own turn.
    if (group && mode == DynamicLayoutAnimationMode::Show) group->SetAlpha(0);
}

Engine::Task<> PerItemFadeAnimation::Play(Engine::Ref<DynamicLayout>, std::shared_ptr<Adapter>,
                                          DynamicLayoutAnimationMode mode,
                                          DynamicLayoutCreatedElement element, int) {
    auto* rect = element.RectTransform().get();
    if (!rect) return {};
    auto group = detail::CanvasGroupOf(*rect);
    if (!group) return {};
    const bool show = mode == DynamicLayoutAnimationMode::Show;
    // The fade starts from a fixed end, 0 or 1, whatever alpha the group has by then.
    return detail::FadeCanvasGroup(group, show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, time, easing);
}

} // namespace ZEV::Layouts::PerElementAnimation

// The stored fields of PerItemFadeAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::PerElementAnimation::PerItemFadeAnimation, Engine::Behaviour, time, easing)

/*
 * Glides reordered elements in a straight line from their old rectangles to their new ones, one
 * step per frame. Play starts the coroutine Run, which calls Place on each element every frame and
 * once more with u = 1 when the time is up.
 */
#include "ui/layouts/ConstantTimeReorderAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "ui/layouts/DynamicLayout.h"

namespace ZEV::Layouts {

Engine::Task<> ConstantTimeReorderAnimation::Play(Engine::Ref<DynamicLayout> layout,
                                                  DynamicLayoutReorder data) {
    // Run is static and takes time and easing by value, so later changes to this component do not
    // reach a running animation.
    return Run(std::move(layout), std::move(data), time, easing);
}

Engine::Task<> ConstantTimeReorderAnimation::Run(Engine::Ref<DynamicLayout> layout, DynamicLayoutReorder data,
                                                 float time, Engine::AnimationCurve easing) {
    float t = 0;
    // With a time of 0 or less the loop is skipped, so t / time never divides by zero and the
    // elements land at once.
    while (t < time) {
        const float u = easing.Evaluate(Engine::Mathf::Clamp01(t / time));
        for (const auto& element : data.Elements())
            Place(element, u);
        co_await Engine::NextFrame();
        // A layout destroyed meanwhile takes its elements with it.
        if (!layout) co_return;
        t += Engine::Time::deltaTime();
    }
    for (const auto& element : data.Elements())
        Place(element, 1);
}

void ConstantTimeReorderAnimation::Place(const DynamicLayoutReorderElement& element, float u) {
    auto* rect = element.RectTransform().get();
    if (!rect) return;
    u = Engine::Mathf::Clamp01(u);
    const Engine::Vector2 pivot = rect->pivot();
    const Engine::Rect& from = element.OriginalRect();
    const Engine::Rect& to = element.TargetRect();
    const float x0 = from.x() + from.width() * pivot.x;
    const float x1 = to.x() + to.width() * pivot.x;
    // The rectangles measure y downwards while pivot.y counts from the bottom, hence 1 - pivot.y
    // and the final minus: y 100, height 40 and pivot.y 0.25 give 130, set as -130.
    const float y0 = from.y() + from.height() * (1 - pivot.y);
    const float y1 = to.y() + to.height() * (1 - pivot.y);
    rect->SetAnchoredPosition({x0 + (x1 - x0) * u, -(y0 + (y1 - y0) * u)});
}

} // namespace ZEV::Layouts

// The stored fields of ConstantTimeReorderAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::ConstantTimeReorderAnimation, DynamicLayoutReorderAnimation, time, easing)

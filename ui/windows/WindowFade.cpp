/*
 * Drives a window's alpha through its canvas group once per frame, and refuses a window that is
 * not a component.
 */
#include "ui/windows/WindowFade.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tasks/Waits.h"

namespace ZEV::WindowManager::detail {

Engine::Task<> RunFade(WindowRef window, float duration, Engine::AnimationCurve ease, bool fadeIn) {
    auto* component = dynamic_cast<Engine::Component*>(window.object());
    if (!component) throw Engine::ArgumentException("A faded window has to be a component");
    Engine::Ref<Engine::CanvasGroup> group = component->GetComponent<Engine::CanvasGroup>();
    if (!group) group = component->sceneObject()->AddComponent<Engine::CanvasGroup>();

    group->SetAlpha(fadeIn ? 0.0f : 1.0f);
    float elapsed = 0;
    // A duration of zero or less skips the loop, so the division never sees zero and the end alpha
    // is set at once. Time is added before the first evaluation: with a duration of 0.2 and a
    // frame of 0.05 the first t is 0.25.
    while (elapsed < duration) {
        elapsed += Engine::Time::deltaTime();
        float t = Engine::Mathf::Clamp01(elapsed / duration);
        float progress = Engine::Mathf::Lerp(0, 1, ease.Evaluate(t));
        group->SetAlpha(fadeIn ? progress : 1 - progress);
        co_await Engine::NextFrame(Engine::PlayerLoopTiming::Update);
    }
    // Needed because the ease curve may not end exactly at 1.
    group->SetAlpha(fadeIn ? 1.0f : 0.0f);
}

} // namespace ZEV::WindowManager::detail

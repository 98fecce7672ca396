/*
 * Runs a canvas group's alpha fade as a task and supplies the group to fade.
 */
#include "ui/layouts/LayoutFade.h"

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"

namespace ZEV::Layouts::detail {

Engine::Task<> FadeCanvasGroup(Engine::Ref<Engine::CanvasGroup> group, float from, float to, float time,
                               Engine::AnimationCurve easing) {
    float t = 0;
    // A time of 0 or less skips the loop, so t / time cannot divide by zero and `to` is set
    // directly.
    while (t < time) {
        // Tested on each pass because the group may be destroyed during the wait.
        if (!group) co_return;
        group->SetAlpha(from + (to - from) * Engine::Mathf::Clamp01(easing.Evaluate(t / time)));
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime();
    }
    if (group) group->SetAlpha(to);
}

Engine::Ref<Engine::CanvasGroup> CanvasGroupOf(const Engine::Component& component) {
    auto group = component.GetComponent<Engine::CanvasGroup>();
    if (!group) group = component.sceneObject()->AddComponent<Engine::CanvasGroup>();
    return group;
}

} // namespace ZEV::Layouts::detail

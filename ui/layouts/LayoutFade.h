#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"

namespace ZEV::Layouts::detail {

// Fades a canvas group from `from` to `to` over `time` seconds of game time, a step per frame at
// easing(t / time) clamped to 0..1, and sets `to` last. Ends quietly once the group is destroyed.
Engine::Task<> FadeCanvasGroup(Engine::Ref<Engine::CanvasGroup> group, float from, float to, float time,
                               Engine::AnimationCurve easing);

// The canvas group on an object, added when missing.
Engine::Ref<Engine::CanvasGroup> CanvasGroupOf(const Engine::Component& component);

} // namespace ZEV::Layouts::detail

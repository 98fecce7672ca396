#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/tasks/Task.h"
#include "ui/windows/IWindow.h"

namespace ZEV::WindowManager::detail {

// Fades the window's canvas group (added when missing) from 0 to 1, or from 1 to 0, over `duration`
// seconds of game time at ease(elapsed / duration), a step per frame; the end alpha is set last.
Engine::Task<> RunFade(WindowRef window, float duration, Engine::AnimationCurve ease, bool fadeIn);

} // namespace ZEV::WindowManager::detail

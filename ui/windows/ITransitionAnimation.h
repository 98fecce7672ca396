#pragma once
#include "engine/tasks/Task.h"
#include "ui/windows/IWindow.h"
#include "ui/windows/TransitionType.h"

namespace ZEV::WindowManager {

// Plays a whole step from source to target; either may be none.
class ITransitionAnimation {
public:
    virtual ~ITransitionAnimation() = default;
    virtual Engine::Task<> Run(WindowRef source, WindowRef target, TransitionType type) = 0;
};

} // namespace ZEV::WindowManager

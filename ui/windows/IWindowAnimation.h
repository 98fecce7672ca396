#pragma once
#include "engine/tasks/Task.h"
#include "ui/windows/IWindow.h"

namespace ZEV::WindowManager {

// Plays one window's part of a step.
class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual Engine::Task<> Run(WindowRef window) = 0;
};

} // namespace ZEV::WindowManager

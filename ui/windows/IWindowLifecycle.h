#pragma once
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace ZEV::WindowManager {

// The steps a window takes as its manager moves it; each returns a task that starts at once.
class IWindowLifecycle {
public:
    virtual ~IWindowLifecycle() = default;

    virtual Engine::Task<> OnSetup() = 0;
    virtual Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> OnExit() = 0;
    virtual Engine::Task<> Flow() = 0;
    virtual Engine::Task<> OnResume() = 0;
    virtual Engine::Task<> OnPause() = 0;
};

} // namespace ZEV::WindowManager

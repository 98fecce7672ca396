#pragma once
#include <memory>

#include "engine/tasks/Task.h"

namespace Tarsk {
class IContext;
}

namespace Tarsk::Systems {

// The life cycle a context drives its members through.
class ISystemLifecycle {
public:
    virtual ~ISystemLifecycle() = default;

    virtual void Create(const std::shared_ptr<IContext>& context) = 0;
    virtual Engine::Task<> Init() = 0;
    virtual void Reload() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual Engine::Task<> Stop() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnDrawGizmos() = 0;
};

} // namespace Tarsk::Systems

#pragma once
// The base of every system: the life cycle a context drives (create, asynchronous set-up, resume,
// pause, reload, update, stop) around hooks that concrete systems override. No operation checks the
// state before it runs; only OnUpdate looks at it (it reaches OnUpdateImpl only while Resumed).
//
// A system holds its context weakly (the context owns its members). Held by a std::shared_ptr, a
// system also keeps itself alive while its Init or Stop runs.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "game/context/ISystemLifecycle.h"

namespace Tarsk::Systems {

class System : public virtual ISystem,
               public virtual ISystemLifecycle,
               public std::enable_shared_from_this<System> {
public:
    enum class SystemState : std::int32_t {
        Created = 0,
        Initialized = 1,
        Paused = 2,
        Resumed = 3,
        Stopping = 4,
        Stopped = 5,
    };

    SystemState State() const { return state; }
    // The context that created it; none before Create or once the context is gone.
    std::shared_ptr<IContext> Context() const { return context.lock(); }
    // The object's most derived class without namespaces ("ContentSystem").
    std::string Id() const;

    void Create(const std::shared_ptr<IContext>& context) override;
    // Awaits InitImpl, then Initialized; a failure reaches the caller and leaves the state.
    Engine::Task<> Init() override;
    void Reload() override;
    void Pause() override;
    void Resume() override;
    // Stopping, awaits StopImpl, then Stopped; on a failure it stays Stopping.
    Engine::Task<> Stop() override;
    void OnUpdate() override;
    void OnDrawGizmos() override;

protected:
    System() = default;

    virtual void CreateImpl(const std::shared_ptr<IContext>& context);
    virtual Engine::Task<> InitImpl();
    virtual void ResumeImpl() {}
    virtual void PauseImpl() {}
    virtual Engine::Task<> StopImpl();
    virtual void ReloadImpl() {}
    virtual void OnUpdateImpl() {}
    virtual void OnDrawGizmosImpl() {}

private:
    void ChangeState(SystemState next) { state = next; }

    SystemState state = SystemState::Created;
    std::weak_ptr<IContext> context;
};

} // namespace Tarsk::Systems

/*
 * Wraps each life-cycle hook in a state change that mostly follows the hook, so a hook that throws
 * leaves the previous state in place. The default hooks do nothing, and their empty tasks let Init
 * and Stop run on.
 */
#include "game/context/System.h"

#include "core/base/TypeName.h"

namespace Tarsk::Systems {

std::string System::Id() const {
    return ZEV::Base::TypeName::OfObject(*this);
}

void System::Create(const std::shared_ptr<IContext>& context) {
    // Stored before the hook runs, so CreateImpl can already use Context().
    this->context = context;
    CreateImpl(context);
    ChangeState(SystemState::Created);
}

Engine::Task<> System::Init() {
    // Keeps the system while the set-up runs (none when it is not held by a shared_ptr).
    std::shared_ptr<System> self = weak_from_this().lock();
    co_await InitImpl();
    ChangeState(SystemState::Initialized);
}

void System::Reload() {
    ReloadImpl();
}

void System::Pause() {
    PauseImpl();
    ChangeState(SystemState::Paused);
}

void System::Resume() {
    ResumeImpl();
    ChangeState(SystemState::Resumed);
}

Engine::Task<> System::Stop() {
    std::shared_ptr<System> self = weak_from_this().lock();
    // Set before the hook, unlike the other states: OnUpdate stops reaching OnUpdateImpl while
    // StopImpl is still pending.
    ChangeState(SystemState::Stopping);
    co_await StopImpl();
    ChangeState(SystemState::Stopped);
}

void System::OnUpdate() {
    if (state == SystemState::Resumed) OnUpdateImpl();
}

void System::OnDrawGizmos() {
    OnDrawGizmosImpl();
}

void System::CreateImpl(const std::shared_ptr<IContext>&) {}

Engine::Task<> System::InitImpl() {
    return {};
}

Engine::Task<> System::StopImpl() {
    return {};
}

} // namespace Tarsk::Systems

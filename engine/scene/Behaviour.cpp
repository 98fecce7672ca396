/*
 * Keeps the enabled flag and hands routines, passes and state changes to the shared SceneRuntime.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/SceneRuntime.h"

namespace Engine {

using detail::SceneRuntime;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before Reconcile, so the runtime meets the new value; without an owner only the flag
    // changes.
    enabled_ = enabled;
    if (owner()) SceneRuntime::Get().Reconcile(this);
}

bool Behaviour::isActiveAndEnabled() const {
    // The owner test comes before EffectivelyActive, so a behaviour without an object answers
    // false.
    return enabled_ && owner() && SceneRuntime::EffectivelyActive(owner());
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return SceneRuntime::Get().StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    // An empty handle, or one whose routine belongs to another behaviour, is ignored.
    if (routine.state_ && routine.state_->owner == this) SceneRuntime::Get().StopRoutine(routine.state_);
}

void Behaviour::StopAllRoutines() { SceneRuntime::Get().StopRoutines(this); }

// Reached when a type has no Update of its own; an override calling it would drop itself from the
// pass.
void Behaviour::Update() { SceneRuntime::Get().LeavePass(this, SceneRuntime::Pass::Update); }

void Behaviour::LateUpdate() { SceneRuntime::Get().LeavePass(this, SceneRuntime::Pass::LateUpdate); }

void Behaviour::OnGUI() { SceneRuntime::Get().LeavePass(this, SceneRuntime::Pass::Gui); }

void Behaviour::RunGuiPass() { SceneRuntime::Get().RunGuiPass(); }

void Behaviour::RunGizmosPass() { SceneRuntime::Get().RunPass(&Behaviour::OnDrawGizmos); }

} // namespace Engine

// The stored fields of Behaviour's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Behaviour, Component)

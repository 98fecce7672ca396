#include "mvvm/stateswitch/LocalEulerParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector3 LocalEulerParameter::GetValue() { return target()->localEulerAngles(); }
void LocalEulerParameter::SetValue(Engine::Vector3 value) { target()->SetLocalEulerAngles(value); }

} // namespace ZEV::StateSwitch

// The stored fields of LocalEulerParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::LocalEulerParameter, Vector3Parameter<Engine::Transform>)

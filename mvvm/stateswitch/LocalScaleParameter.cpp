#include "mvvm/stateswitch/LocalScaleParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector3 LocalScaleParameter::GetValue() { return target()->localScale(); }
void LocalScaleParameter::SetValue(Engine::Vector3 value) { target()->SetLocalScale(value); }

} // namespace ZEV::StateSwitch

// The stored fields of LocalScaleParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::LocalScaleParameter, Vector3Parameter<Engine::Transform>)

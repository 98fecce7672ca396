#include "mvvm/stateswitch/LocalPositionParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector3 LocalPositionParameter::GetValue() { return target()->localPosition(); }
void LocalPositionParameter::SetValue(Engine::Vector3 value) { target()->SetLocalPosition(value); }

} // namespace ZEV::StateSwitch

// The stored fields of LocalPositionParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::LocalPositionParameter, Vector3Parameter<Engine::Transform>)

template class ZEV::StateSwitch::Parameter<Engine::Transform, Engine::Vector3>;
template class ZEV::StateSwitch::Vector3Parameter<Engine::Transform>;

#include "mvvm/stateswitch/LocalPositionParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector3 LocalPositionParameter::GetValue() { return target()->localPosition(); }
void LocalPositionParameter::SetValue(Engine::Vector3 value) { target()->SetLocalPosition(value); }

} // namespace ZEV::StateSwitch

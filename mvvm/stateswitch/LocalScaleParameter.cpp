#include "mvvm/stateswitch/LocalScaleParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector3 LocalScaleParameter::GetValue() { return target()->localScale(); }
void LocalScaleParameter::SetValue(Engine::Vector3 value) { target()->SetLocalScale(value); }

} // namespace ZEV::StateSwitch

#include "mvvm/stateswitch/LocalEulerParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector3 LocalEulerParameter::GetValue() { return target()->localEulerAngles(); }
void LocalEulerParameter::SetValue(Engine::Vector3 value) { target()->SetLocalEulerAngles(value); }

} // namespace ZEV::StateSwitch

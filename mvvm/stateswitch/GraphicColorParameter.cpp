#include "mvvm/stateswitch/GraphicColorParameter.h"

namespace ZEV::StateSwitch {

Engine::Color GraphicColorParameter::GetValue() { return target()->color(); }
void GraphicColorParameter::SetValue(Engine::Color value) { target()->SetColor(value); }

} // namespace ZEV::StateSwitch

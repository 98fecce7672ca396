#include "mvvm/stateswitch/CanvasGroupAlphaParameter.h"

namespace ZEV::StateSwitch {

float CanvasGroupAlphaParameter::GetValue() { return target()->alpha(); }
void CanvasGroupAlphaParameter::SetValue(float value) { target()->SetAlpha(value); }

} // namespace ZEV::StateSwitch

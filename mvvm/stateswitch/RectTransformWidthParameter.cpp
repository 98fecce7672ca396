#include "mvvm/stateswitch/RectTransformWidthParameter.h"

namespace ZEV::StateSwitch {

float RectTransformWidthParameter::GetValue() { return target()->rect().width(); }
void RectTransformWidthParameter::SetValue(float value) { target()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, value); }

} // namespace ZEV::StateSwitch

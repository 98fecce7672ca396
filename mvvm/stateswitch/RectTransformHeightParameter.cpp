#include "mvvm/stateswitch/RectTransformHeightParameter.h"

namespace ZEV::StateSwitch {

float RectTransformHeightParameter::GetValue() { return target()->rect().height(); }
void RectTransformHeightParameter::SetValue(float value) { target()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, value); }

} // namespace ZEV::StateSwitch

/*
 * Reads a rectangle's height from its computed rect and writes it as a size along the vertical
 * axis.
 */
#include "mvvm/stateswitch/RectTransformHeightParameter.h"

namespace ZEV::StateSwitch {

float RectTransformHeightParameter::GetValue() { return target()->rect().height(); }
void RectTransformHeightParameter::SetValue(float value) { target()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, value); }

} // namespace ZEV::StateSwitch

// The stored fields of RectTransformHeightParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::RectTransformHeightParameter, FloatParameter<Engine::RectTransform>)

template class ZEV::StateSwitch::Parameter<Engine::RectTransform, float>;
// These two instantiations also serve RectTransformWidthParameter, whose header declares the same
// ones extern; removing them breaks its link too.
template class ZEV::StateSwitch::FloatParameter<Engine::RectTransform>;

/*
 * Reads a rectangle's width from its computed rect and writes it along the horizontal axis; the
 * float templates it builds on are instantiated in RectTransformHeightParameter.cpp.
 */
#include "mvvm/stateswitch/RectTransformWidthParameter.h"

namespace ZEV::StateSwitch {

float RectTransformWidthParameter::GetValue() { return target()->rect().width(); }
void RectTransformWidthParameter::SetValue(float value) { target()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, value); }

} // namespace ZEV::StateSwitch

// The stored fields of RectTransformWidthParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::RectTransformWidthParameter, FloatParameter<Engine::RectTransform>)

#include "mvvm/stateswitch/CanvasGroupAlphaParameter.h"

namespace ZEV::StateSwitch {

float CanvasGroupAlphaParameter::GetValue() { return target()->alpha(); }
void CanvasGroupAlphaParameter::SetValue(float value) { target()->SetAlpha(value); }

} // namespace ZEV::StateSwitch

// The stored fields of CanvasGroupAlphaParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::CanvasGroupAlphaParameter, FloatParameter<Engine::CanvasGroup>)

template class ZEV::StateSwitch::Parameter<Engine::CanvasGroup, float>;
template class ZEV::StateSwitch::FloatParameter<Engine::CanvasGroup>;

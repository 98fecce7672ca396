#include "mvvm/stateswitch/AnchoredPositionParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector2 AnchoredPositionParameter::GetValue() { return target()->anchoredPosition(); }
void AnchoredPositionParameter::SetValue(Engine::Vector2 value) { target()->SetAnchoredPosition(value); }

} // namespace ZEV::StateSwitch

// The stored fields of AnchoredPositionParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::AnchoredPositionParameter, Vector2Parameter<Engine::RectTransform>)

template class ZEV::StateSwitch::Parameter<Engine::RectTransform, Engine::Vector2>;
template class ZEV::StateSwitch::Vector2Parameter<Engine::RectTransform>;

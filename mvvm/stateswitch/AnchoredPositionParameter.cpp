#include "mvvm/stateswitch/AnchoredPositionParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector2 AnchoredPositionParameter::GetValue() { return target()->anchoredPosition(); }
void AnchoredPositionParameter::SetValue(Engine::Vector2 value) { target()->SetAnchoredPosition(value); }

} // namespace ZEV::StateSwitch

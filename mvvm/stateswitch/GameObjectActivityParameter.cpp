#include "mvvm/stateswitch/GameObjectActivityParameter.h"

namespace ZEV::StateSwitch {

bool GameObjectActivityParameter::GetValue() { return target()->sceneObject()->activeSelf(); }
void GameObjectActivityParameter::SetValue(bool value) { target()->sceneObject()->SetActive(value); }

} // namespace ZEV::StateSwitch

#include "mvvm/stateswitch/GameObjectActivityParameter.h"

namespace ZEV::StateSwitch {

bool GameObjectActivityParameter::GetValue() { return target()->sceneObject()->activeSelf(); }
void GameObjectActivityParameter::SetValue(bool value) { target()->sceneObject()->SetActive(value); }

} // namespace ZEV::StateSwitch

// The stored fields of GameObjectActivityParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::GameObjectActivityParameter, BoolParameter<Engine::Transform>)

template class ZEV::StateSwitch::Parameter<Engine::Transform, bool>;
template class ZEV::StateSwitch::BoolParameter<Engine::Transform>;

#include "mvvm/stateswitch/DefaultTargetLibrary.h"

namespace ZEV::StateSwitch {

Engine::Ref<Engine::SceneObject> DefaultTargetLibrary::GetGameObject(const Engine::Ref<Engine::SceneObject>& source) const {
    return source;
}

} // namespace ZEV::StateSwitch

#include "mvvm/stateswitch/DefaultTargetLibrary.h"

namespace ZEV::StateSwitch {

Engine::Ref<Engine::SceneObject> DefaultTargetLibrary::GetGameObject(const Engine::Ref<Engine::SceneObject>& source) const {
    return source;
}

} // namespace ZEV::StateSwitch

// The stored fields of DefaultTargetLibrary's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::DefaultTargetLibrary, TargetLibrary<Engine::Ref<Engine::SceneObject>>)

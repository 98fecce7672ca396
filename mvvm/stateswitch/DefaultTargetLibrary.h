#pragma once
// The target library of the default switch: each name stands for a scene object of the switch's tree.
#include "mvvm/stateswitch/TargetLibrary.h"

namespace ZEV::StateSwitch {

class DefaultTargetLibrary : public TargetLibrary<Engine::Ref<Engine::SceneObject>> {
public:
    DefaultTargetLibrary() = default;

    ENGINE_DECLARE_FIELDS(DefaultTargetLibrary)

protected:
    Engine::Ref<Engine::SceneObject> GetGameObject(const Engine::Ref<Engine::SceneObject>& source) const override;
};

} // namespace ZEV::StateSwitch

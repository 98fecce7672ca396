#pragma once
// The local position of a transform.
#include "mvvm/stateswitch/Vector3Parameter.h"
#include "engine/scene/Transform.h"

namespace ZEV::StateSwitch {

class LocalPositionParameter : public Vector3Parameter<Engine::Transform> {
public:
    LocalPositionParameter() = default;
    ENGINE_DECLARE_FIELDS(LocalPositionParameter)

protected:
    Engine::Vector3 GetValue() override;
    void SetValue(Engine::Vector3 value) override;
};

} // namespace ZEV::StateSwitch

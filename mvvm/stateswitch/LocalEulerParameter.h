#pragma once
// The local Euler angles of a transform, in degrees, interpolated per component.
#include "mvvm/stateswitch/Vector3Parameter.h"
#include "engine/scene/Transform.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::Transform, Engine::Vector3>;
extern template class ZEV::StateSwitch::Vector3Parameter<Engine::Transform>;

namespace ZEV::StateSwitch {

class LocalEulerParameter : public Vector3Parameter<Engine::Transform> {
public:
    LocalEulerParameter() = default;
    ENGINE_DECLARE_FIELDS(LocalEulerParameter)

protected:
    Engine::Vector3 GetValue() override;
    void SetValue(Engine::Vector3 value) override;
};

} // namespace ZEV::StateSwitch

#pragma once
// The local scale of a transform.
#include "mvvm/stateswitch/Vector3Parameter.h"
#include "engine/scene/Transform.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::Transform, Engine::Vector3>;
extern template class ZEV::StateSwitch::Vector3Parameter<Engine::Transform>;

namespace ZEV::StateSwitch {

class LocalScaleParameter : public Vector3Parameter<Engine::Transform> {
public:
    LocalScaleParameter() = default;
    ENGINE_DECLARE_FIELDS(LocalScaleParameter)

protected:
    Engine::Vector3 GetValue() override;
    void SetValue(Engine::Vector3 value) override;
};

} // namespace ZEV::StateSwitch

#pragma once
// Whether the transform's own object is active (its own flag, not as inherited from its parents).
#include "mvvm/stateswitch/BoolParameter.h"
#include "engine/scene/Transform.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::Transform, bool>;
extern template class ZEV::StateSwitch::BoolParameter<Engine::Transform>;

namespace ZEV::StateSwitch {

class GameObjectActivityParameter : public BoolParameter<Engine::Transform> {
public:
    GameObjectActivityParameter() = default;
    ENGINE_DECLARE_FIELDS(GameObjectActivityParameter)

protected:
    bool GetValue() override;
    void SetValue(bool value) override;
};

} // namespace ZEV::StateSwitch

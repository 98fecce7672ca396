#pragma once
// The anchored position of a rectangle.
#include "mvvm/stateswitch/Vector2Parameter.h"
#include "engine/scene/RectTransform.h"

namespace ZEV::StateSwitch {

class AnchoredPositionParameter : public Vector2Parameter<Engine::RectTransform> {
public:
    AnchoredPositionParameter() = default;
    ENGINE_DECLARE_FIELDS(AnchoredPositionParameter)

protected:
    Engine::Vector2 GetValue() override;
    void SetValue(Engine::Vector2 value) override;
};

} // namespace ZEV::StateSwitch

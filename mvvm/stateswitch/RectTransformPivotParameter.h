#pragma once
// The pivot of a rectangle.
#include "mvvm/stateswitch/Vector2Parameter.h"
#include "engine/scene/RectTransform.h"

namespace ZEV::StateSwitch {

class RectTransformPivotParameter : public Vector2Parameter<Engine::RectTransform> {
public:
    RectTransformPivotParameter() = default;
    ENGINE_DERIVED_FIELDS(RectTransformPivotParameter, Vector2Parameter<Engine::RectTransform>)

protected:
    Engine::Vector2 GetValue() override;
    void SetValue(Engine::Vector2 value) override;
};

} // namespace ZEV::StateSwitch

#pragma once
// The pivot of a rectangle.
#include "mvvm/stateswitch/Vector2Parameter.h"
#include "engine/scene/RectTransform.h"

namespace ZEV::StateSwitch {

class RectTransformPivotParameter : public Vector2Parameter<Engine::RectTransform> {
public:
    RectTransformPivotParameter() = default;
    ENGINE_DECLARE_FIELDS(RectTransformPivotParameter)

protected:
    Engine::Vector2 GetValue() override;
    void SetValue(Engine::Vector2 value) override;
};

} // namespace ZEV::StateSwitch

#pragma once
// The pivot of a rectangle.
#include "mvvm/stateswitch/Vector2Parameter.h"
#include "engine/scene/RectTransform.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::RectTransform, Engine::Vector2>;
extern template class ZEV::StateSwitch::Vector2Parameter<Engine::RectTransform>;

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

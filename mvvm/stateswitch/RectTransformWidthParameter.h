#pragma once
// The width of a rectangle, set along the horizontal axis keeping the current anchors.
#include "mvvm/stateswitch/FloatParameter.h"
#include "engine/scene/RectTransform.h"

namespace ZEV::StateSwitch {

class RectTransformWidthParameter : public FloatParameter<Engine::RectTransform> {
public:
    RectTransformWidthParameter() = default;
    ENGINE_DECLARE_FIELDS(RectTransformWidthParameter)

protected:
    float GetValue() override;
    void SetValue(float value) override;
};

} // namespace ZEV::StateSwitch

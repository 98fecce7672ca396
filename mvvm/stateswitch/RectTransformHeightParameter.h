#pragma once
// The height of a rectangle, set along the vertical axis keeping the current anchors.
#include "mvvm/stateswitch/FloatParameter.h"
#include "engine/scene/RectTransform.h"

namespace ZEV::StateSwitch {

class RectTransformHeightParameter : public FloatParameter<Engine::RectTransform> {
public:
    RectTransformHeightParameter() = default;
    ENGINE_DECLARE_FIELDS(RectTransformHeightParameter)

protected:
    float GetValue() override;
    void SetValue(float value) override;
};

} // namespace ZEV::StateSwitch

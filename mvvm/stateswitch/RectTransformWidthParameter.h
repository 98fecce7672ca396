#pragma once
// The width of a rectangle, set along the horizontal axis keeping the current anchors.
#include "mvvm/stateswitch/FloatParameter.h"
#include "engine/scene/RectTransform.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::RectTransform, float>;
extern template class ZEV::StateSwitch::FloatParameter<Engine::RectTransform>;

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

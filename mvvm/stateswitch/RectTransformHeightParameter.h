#pragma once
// The height of a rectangle, set along the vertical axis keeping the current anchors.
#include "mvvm/stateswitch/FloatParameter.h"
#include "engine/scene/RectTransform.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::RectTransform, float>;
extern template class ZEV::StateSwitch::FloatParameter<Engine::RectTransform>;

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

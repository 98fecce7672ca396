#pragma once
// The alpha of a canvas group.
#include "mvvm/stateswitch/FloatParameter.h"
#include "engine/ui/CanvasGroup.h"

namespace ZEV::StateSwitch {

class CanvasGroupAlphaParameter : public FloatParameter<Engine::CanvasGroup> {
public:
    CanvasGroupAlphaParameter() = default;
    ENGINE_DECLARE_FIELDS(CanvasGroupAlphaParameter)

protected:
    float GetValue() override;
    void SetValue(float value) override;
};

} // namespace ZEV::StateSwitch

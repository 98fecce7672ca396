#pragma once
// The alpha of a canvas group.
#include "mvvm/stateswitch/FloatParameter.h"
#include "engine/ui/CanvasGroup.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::CanvasGroup, float>;
extern template class ZEV::StateSwitch::FloatParameter<Engine::CanvasGroup>;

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

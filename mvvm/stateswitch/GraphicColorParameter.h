#pragma once
// The colour of a drawable UI element.
#include "mvvm/stateswitch/ColorParameter.h"
#include "engine/ui/Graphic.h"

namespace ZEV::StateSwitch {

class GraphicColorParameter : public ColorParameter<Engine::Graphic> {
public:
    GraphicColorParameter() = default;
    ENGINE_DECLARE_FIELDS(GraphicColorParameter)

protected:
    Engine::Color GetValue() override;
    void SetValue(Engine::Color value) override;
};

} // namespace ZEV::StateSwitch

#pragma once
// The colour of a drawable UI element.
#include "mvvm/stateswitch/ColorParameter.h"
#include "engine/ui/Graphic.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::Graphic, Engine::Color>;
extern template class ZEV::StateSwitch::ColorParameter<Engine::Graphic>;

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

#include "mvvm/stateswitch/GraphicColorParameter.h"

namespace ZEV::StateSwitch {

Engine::Color GraphicColorParameter::GetValue() { return target()->color(); }
void GraphicColorParameter::SetValue(Engine::Color value) { target()->SetColor(value); }

} // namespace ZEV::StateSwitch

// The stored fields of GraphicColorParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::GraphicColorParameter, ColorParameter<Engine::Graphic>)

template class ZEV::StateSwitch::Parameter<Engine::Graphic, Engine::Color>;
template class ZEV::StateSwitch::ColorParameter<Engine::Graphic>;

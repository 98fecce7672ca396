/*
 * Passes a rectangle's pivot straight through to and from the target, as a Vector2 with no
 * conversion or clamping; target() is dereferenced, so it must resolve first.
 */
#include "mvvm/stateswitch/RectTransformPivotParameter.h"

namespace ZEV::StateSwitch {

Engine::Vector2 RectTransformPivotParameter::GetValue() { return target()->pivot(); }
void RectTransformPivotParameter::SetValue(Engine::Vector2 value) { target()->SetPivot(value); }

} // namespace ZEV::StateSwitch

// The stored fields of RectTransformPivotParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::RectTransformPivotParameter, Vector2Parameter<Engine::RectTransform>)

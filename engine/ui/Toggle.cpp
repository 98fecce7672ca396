/*
 * Holds the on/off state; user clicks pass the CanBeUsed check, while setting the state from code
 * goes straight to Set.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    // Stored before the call, so listeners reading isOn see the new state.
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::Click() {
    if (!CanBeUsed()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() == PointerEventData::InputButton::Left) Click();
}

} // namespace Engine

// The stored fields of Toggle's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Toggle, Selectable, isOn_)

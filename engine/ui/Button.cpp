#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
    if (!CanBeUsed()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() == PointerEventData::InputButton::Left) Click();
}

} // namespace Engine

// The stored fields of Button's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Button, Selectable)

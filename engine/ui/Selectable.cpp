/*
 * Tracks pointer and selection flags for a control and derives one state from them on request. The
 * pointer handlers and OnSelect and OnDeselect only set flags, while currentSelectionState ranks
 * them, so no state is stored that could fall out of step.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    Ref<EventSystem> system = EventSystem::current();
    // The last test keeps two null objects from counting as a match.
    if (!value && system && system->currentSelectedGameObject() == sceneObject() && system->currentSelectedGameObject())
        system->SetSelectedGameObject({});
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(owner()); }

// The order of the tests is the ranking: a control that is selected and under the pointer reads
// Selected, and while held down it reads Pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (Ref<EventSystem> system = EventSystem::current()) system->SetSelectedGameObject(sceneObject());
}

void Selectable::Select(BaseEventData& eventData) {
    if (Ref<EventSystem> system = EventSystem::current()) system->SetSelectedGameObject(sceneObject(), eventData);
}

void Selectable::OnPointerEnter(PointerEventData&) { isPointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { isPointerInside_ = false; }

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select(eventData);
    // The press is recorded even when not interactable; the state reads Disabled until interaction
    // is allowed, then Pressed if the button is still down.
    isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
}

void Selectable::OnDisable() {
    // Starting afresh keeps an old hover or press from showing when the control is enabled again.
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
}

} // namespace Engine

// The stored fields of Selectable's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Selectable, UIBehaviour, interactable_, targetGraphic_)

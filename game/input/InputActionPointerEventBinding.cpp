/*
 * Forwards an input action's started and canceled events to a button as pointer down and pointer
 * up. Start subscribes only when both the button and the action are found, and records that in
 * listening, which OnDestroy uses to decide whether there is anything to undo. Both handlers pass
 * the button the same pointerEventData, built once in Start.
 */
#include "game/input/InputActionPointerEventBinding.h"

#include "engine/ui/events/EventSystem.h"

namespace Tarsk::Utils {

void InputActionPointerEventBinding::Start() {
    pointerEventData = Engine::PointerEventData(Engine::EventSystem::current());
    button = GetComponent<Engine::Button>();
    if (!button) return;
    Engine::InputAction* action = inputActionReference.action();
    if (!action) return;
    action->started.Add(this, &InputActionPointerEventBinding::OnStarted);
    action->canceled.Add(this, &InputActionPointerEventBinding::OnCanceled);
    // Set last, so that each early return above leaves it false and OnDestroy does nothing.
    listening = true;
}

void InputActionPointerEventBinding::OnDestroy() {
    if (!listening) return;
    listening = false;
    // Looked up again: an asset destroyed first took its actions, and their listeners, with it.
    Engine::InputAction* action = inputActionReference.action();
    if (!action) return;
    // The removals name the same object and method pairs that Start added.
    action->started.Remove(this, &InputActionPointerEventBinding::OnStarted);
    action->canceled.Remove(this, &InputActionPointerEventBinding::OnCanceled);
}

void InputActionPointerEventBinding::OnStarted(const Engine::InputAction::CallbackContext&) {
    if (button) button->OnPointerDown(pointerEventData);
}

void InputActionPointerEventBinding::OnCanceled(const Engine::InputAction::CallbackContext&) {
    if (button) button->OnPointerUp(pointerEventData);
}

} // namespace Tarsk::Utils

// The stored fields of InputActionPointerEventBinding's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Utils::InputActionPointerEventBinding, Engine::Behaviour, inputActionReference)

/*
 * Turns input, selection, enabling and canvas group changes into a few flags, from which
 * CurrentItemState derives the item state that DoStateTransition shows on the state switch. Clicks
 * and submits meet in Press, which checks the flags before it invokes onClick; OnClickAsync is a
 * one-time listener on that same event. The outcome of the canvas group walk is kept in
 * m_GroupsAllowInteraction, so it is refreshed on enabling, on reparenting and on group changes.
 */
#include "game/ui/TarskButton.h"

#include <memory>

#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/UiProfiler.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/TarskStateSwitch.h"

namespace Tarsk::Views {

using Engine::PointerEventData;

void TarskButton::DeclareFields(Engine::FieldList<TarskButton>& f) {
    f.Inherit<Engine::UIBehaviour>();
    f("stateSwitch", &TarskButton::stateSwitch)("normalState", &TarskButton::normalState)(
        "disabledState", &TarskButton::disabledState)("pressedState", &TarskButton::pressedState)(
        "m_Interactable", &TarskButton::m_Interactable);
}

void TarskButton::SetInteractable(bool value) {
    if (m_Interactable == value) return;
    // The flag is stored before the selection is cleared, so code that runs on the deselection
    // already sees the new value.
    m_Interactable = value;
    if (!value) {
        Engine::Ref<Engine::EventSystem> system = Engine::EventSystem::current();
        if (system && system->currentSelectedGameObject() && system->currentSelectedGameObject() == sceneObject())
            system->SetSelectedGameObject({});
    }
    DoStateTransition(CurrentItemState(), false);
}

// Disabled wins over Pressed: a held button that is turned off shows Disabled, and turned on again
// while still held it shows Pressed. Hovering and selection have no influence on the result.
TarskButton::ItemState TarskButton::CurrentItemState() const {
    if (!IsInteractable()) return ItemState::Disabled;
    if (isPointerDown_) return ItemState::Pressed;
    return ItemState::Normal;
}

bool TarskButton::IsInteractable() const { return m_GroupsAllowInteraction && m_Interactable; }

void TarskButton::OnSetProperty() { DoStateTransition(CurrentItemState(), false); }

void TarskButton::Press() {
    if (!IsActive() || !IsInteractable()) return;
    Engine::UiProfiler::AddMarker("Button.onClick", Engine::Ref<Engine::Object>(this));
    m_OnClick.Invoke();
}

namespace {

// Shared by the click listener and the cancellation callback, whichever comes first.
struct ClickWait {
    Engine::TaskCompletionSource<> completion;
    Engine::Ref<TarskButton> button;
    Engine::EventHandle handle = 0;
    Engine::CancellationTokenRegistration registration;

    void RemoveListener() {
        // The button may be gone by the time a cancellation arrives, so its reference is tested
        // before the event is reached through it.
        if (handle && button) button->onClick().Remove(handle);
        handle = 0;
    }
};

} // namespace

// A token that is already cancelled gives a failed task at once and adds no listener. Otherwise
// the first of click and cancellation removes the listener and completes the task.
Engine::Task<> TarskButton::OnClickAsync(Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromException(Engine::OperationCanceledException());
    auto wait = std::make_shared<ClickWait>();
    wait->button = Engine::Ref<TarskButton>(this);
    // The cancellation callback holds only a weak reference, so a long-lived token does not keep a
    // finished wait alive.
    std::weak_ptr<ClickWait> weak = wait;
    // The listener owns the wait; removing it (on click or cancel) drops that ownership.
    wait->handle = m_OnClick.Add([wait]() {
        wait->RemoveListener();
        wait->registration.Dispose();
        wait->completion.TrySetResult();
    });
    if (token.CanBeCanceled()) {
        wait->registration = token.Register([weak]() {
            if (auto w = weak.lock()) {
                // Removing the listener drops its share of the wait; the local reference keeps the
                // wait alive until the completion below has been set.
                auto keep = w;
                keep->RemoveListener();
                keep->completion.TrySetCanceled();
            }
        });
    }
    return wait->completion.Task();
}

void TarskButton::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) {
        if (Engine::Ref<Engine::EventSystem> system = Engine::EventSystem::current())
            system->SetSelectedGameObject(sceneObject(), eventData);
    }
    // Recorded even while interaction is refused, so the pressed state can appear if the button
    // becomes interactable before the release.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void TarskButton::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void TarskButton::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void TarskButton::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void TarskButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    Press();
}

void TarskButton::OnSubmit(Engine::BaseEventData&) {
    Press();
    // Checked again because an onClick listener may have disabled or deactivated the button.
    if (!IsActive() || !IsInteractable()) return;
    // A submit has no press and release of its own, so the pressed state is requested briefly and
    // then the current one.
    DoStateTransition(ItemState::Pressed, false);
    DoStateTransition(CurrentItemState(), false);
}

void TarskButton::OnSelect(Engine::BaseEventData&) { hasSelection_ = true; }

void TarskButton::OnDeselect(Engine::BaseEventData&) { hasSelection_ = false; }

// m_EnableCalled pairs this with OnDisable: a repeated call of either one does nothing.
void TarskButton::OnEnable() {
    if (m_EnableCalled) return;
    Engine::UIBehaviour::OnEnable();
    // A button enabled under a group that already forbids interaction must not start out usable:
    // the groups only tell their subtree when they change.
    m_GroupsAllowInteraction = GroupsAllowInteraction();
    isPointerDown_ = false;
    // Instant, so the button appears in its state without playing a transition from whatever the
    // switch showed before.
    DoStateTransition(CurrentItemState(), true);
    m_EnableCalled = true;
}

void TarskButton::OnDisable() {
    if (!m_EnableCalled) return;
    InstantClearState();
    Engine::UIBehaviour::OnDisable();
    m_EnableCalled = false;
}

void TarskButton::OnTransformParentChanged() {
    Engine::UIBehaviour::OnTransformParentChanged();
    EvaluateCanvasGroups();
}

void TarskButton::OnCanvasGroupChanged() { EvaluateCanvasGroups(); }

// Sets the switch directly, because DoStateTransition does nothing once the object is inactive in
// the hierarchy, as it can be while being disabled.
void TarskButton::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    if (stateSwitch) stateSwitch->ChangeStateImmediately(normalState);
}

void TarskButton::DoStateTransition(ItemState state, bool instant) {
    if (!owner() || !owner()->activeInHierarchy() || !stateSwitch) return;
    const std::string* name = &normalState;
    if (state == ItemState::Disabled)
        name = &disabledState;
    else if (state == ItemState::Pressed)
        name = &pressedState;
    if (instant)
        stateSwitch->ChangeStateImmediately(*name);
    else
        stateSwitch->ChangeState(*name);
}

// Pointer changes are not shown while the button is inactive or not interactable. The disabled
// look is left alone until SetInteractable or a group change runs its own transition.
void TarskButton::EvaluateAndTransitionToSelectionState() {
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(CurrentItemState(), false);
}

bool TarskButton::GroupsAllowInteraction() {
    bool allowed = true;
    for (Engine::Ref<Engine::Transform> t = transform(); t; t = t->parent()) {
        t->sceneObject()->GetComponents(m_CanvasGroupCache);
        bool stop = false;
        for (const auto& group : m_CanvasGroupCache) {
            // Only enabled groups on active objects count, as for the engine's own controls.
            if (!group || !group->isActiveAndEnabled()) continue;
            allowed = allowed && group->interactable();
            // The flag ends the walk only after all groups on this object were looked at. If the
            // nearest group allows interaction and ignores its parents, a forbidding group further
            // up is never reached and the result is true.
            if (group->ignoreParentGroups() || !group->interactable()) stop = true;
        }
        if (stop) break;
    }
    // Drops the group references between walks but keeps the vector's storage for the next one.
    m_CanvasGroupCache.clear();
    return allowed;
}

void TarskButton::EvaluateCanvasGroups() {
    const bool allowed = GroupsAllowInteraction();
    // Only a real change leads to a transition, so group notices that leave the outcome as it was
    // do not restart one.
    if (allowed == m_GroupsAllowInteraction) return;
    m_GroupsAllowInteraction = allowed;
    DoStateTransition(CurrentItemState(), false);
}

} // namespace Tarsk::Views

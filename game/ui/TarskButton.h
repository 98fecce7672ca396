#pragma once
// The game's push button. It takes pointer, click and submit events like the engine's button and
// refuses interaction under canvas groups that forbid it, but shows its state (normal, pressed,
// disabled) through a state switch instead of tints or sprites: each item state names a switch state.
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Tarsk::Views {

namespace StateSwitch {
class TarskStateSwitch;
}

class TarskButton : public Engine::UIBehaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerEnterHandler,
                    public Engine::IPointerExitHandler,
                    public Engine::IPointerClickHandler,
                    public Engine::ISubmitHandler,
                    public Engine::ISelectHandler,
                    public Engine::IDeselectHandler {
public:
    enum class ItemState { Normal = 0, Pressed = 1, Disabled = 2 };
    using ButtonClickedEvent = Engine::Event<>;

    TarskButton() = default;

    // Serialised; may be empty (the button then clicks but shows nothing).
    Engine::Ref<StateSwitch::TarskStateSwitch> stateSwitch;
    std::string normalState;
    std::string disabledState;
    std::string pressedState;

    bool interactable() const { return m_Interactable; }
    // A change only; turning it off while selected clears the event system's selection.
    void SetInteractable(bool value);
    ButtonClickedEvent& onClick() { return m_OnClick; }

    ItemState CurrentItemState() const;
    bool isPointerInside() const { return isPointerInside_; }
    void SetIsPointerInside(bool value) { isPointerInside_ = value; }
    bool isPointerDown() const { return isPointerDown_; }
    void SetIsPointerDown(bool value) { isPointerDown_ = value; }
    bool hasSelection() const { return hasSelection_; }
    void SetHasSelection(bool value) { hasSelection_ = value; }

    // Own flag and the enclosing canvas groups.
    virtual bool IsInteractable() const;
    // Shows the current state again (after stored values were changed from outside).
    void OnSetProperty();
    // A click as the user makes one: invokes onClick when active and interactable.
    void Press();

    // Completes at the next onClick; ends cancelled when the token is cancelled. The listener is
    // removed either way.
    Engine::Task<> OnClickAsync(Engine::CancellationToken token = {});

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;

    void OnCanvasGroupChanged() override;

    ENGINE_DECLARE_FIELDS(TarskButton)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    virtual void InstantClearState();
    virtual void DoStateTransition(ItemState state, bool instant);
    void EvaluateAndTransitionToSelectionState();

private:
    // What the canvas groups from the button's transform up allow, walking up until a group ignores
    // its parents or forbids interaction.
    bool GroupsAllowInteraction();
    void EvaluateCanvasGroups();

    bool m_EnableCalled = false;
    bool m_Interactable = true;
    ButtonClickedEvent m_OnClick;
    bool m_GroupsAllowInteraction = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_CanvasGroupCache;
};

} // namespace Tarsk::Views

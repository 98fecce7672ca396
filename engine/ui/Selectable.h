#pragma once
// The base of the controls the user works: interactable when its own flag is set and every canvas
// group above allows interaction. Its state follows the pointer (see EventSystem) and the current
// selection; a press with the primary button selects it when it is interactable.
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return interactable_; }
    // Turning it off while it is the event system's selection clears the selection.
    void SetInteractable(bool value);
    Ref<Graphic> targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(const Ref<Graphic>& graphic) { targetGraphic_ = graphic; }

    virtual bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Makes it the event system's selection.
    void Select();
    void Select(BaseEventData& eventData);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData&) override { hasSelection_ = true; }
    void OnDeselect(BaseEventData&) override { hasSelection_ = false; }

    ENGINE_DECLARE_FIELDS(Selectable)

protected:
    Selectable() = default;

    void OnDisable() override;
    // What a user's click or key press needs: active, enabled and interactable.
    bool CanBeUsed() const { return IsActive() && IsInteractable(); }

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

} // namespace Engine

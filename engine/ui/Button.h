#pragma once
// A push button: onClick runs on a click while the button is active, enabled and interactable.
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;

    Event<>& onClick() { return onClick_; }
    // A click as the user makes one; ignored when the button cannot be used.
    void Click();
    // A click with the primary button.
    void OnPointerClick(PointerEventData& eventData) override;
    // The submit key clicks it.
    void OnSubmit(BaseEventData&) override { Click(); }

    ENGINE_DECLARE_FIELDS(Button)

private:
    Event<> onClick_;
};

} // namespace Engine

#pragma once
// An on/off switch: a click flips isOn; onValueChanged runs only when isOn really changes.
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Event<bool>& onValueChanged() { return onValueChanged_; }
    // A click as the user makes one; ignored when the toggle cannot be used.
    void Click();
    // A click with the primary button.
    void OnPointerClick(PointerEventData& eventData) override;
    // The submit key clicks it.
    void OnSubmit(BaseEventData&) override { Click(); }

    ENGINE_DECLARE_FIELDS(Toggle)

private:
    void Set(bool value, bool notify);

    bool isOn_ = true;
    Event<bool> onValueChanged_;
};

} // namespace Engine

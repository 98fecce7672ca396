#pragma once
// An action bound to device controls by paths "<Layout>/control". Bindings resolve when the action is
// enabled and again when devices come or go; a path matching no control resolves to nothing, with
// one warning. An enabled action is notified only when a processed event changes a bound control's
// value:
//   Button  reaching the press point gives started, then performed; falling below gives canceled
//   Value   leaving the default (0 or (0, 0)) gives started, then performed; each further change
//           performed; back to the default canceled
// Disable() of a started or performed action gives canceled, then the phase is Disabled.
// triggered() holds in the frame whose input update performed the action; ReadValue reads the control
// that changed last.
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/input/InputControl.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Fields.h"

namespace Engine {

enum class InputActionType { Value, Button };
ENGINE_ENUM_NAMES(InputActionType, Value, Button)

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputControl* control = nullptr;
        InputActionPhase phase = InputActionPhase::Disabled;
        double time = 0;
        template <class T>
        T ReadValue() const;
    };

    explicit InputAction(std::string name = {}, InputActionType type = InputActionType::Value, std::string binding = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    const std::vector<std::string>& bindings() const { return bindings_; }
    void AddBinding(std::string path);

    void Enable();
    void Disable();
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return phase_; }
    bool triggered() const;
    // float or Vector2, from the control that changed last (0 before any).
    template <class T>
    T ReadValue() const;
    InputControl* activeControl() const { return lastControl_; }
    // The controls the bindings resolved to.
    std::vector<InputControl*> controls() const;

    // Handlers take the context by const reference (it is built once per notification).
    using CallbackEvent = Event<const CallbackContext&>;
    CallbackEvent started;
    CallbackEvent performed;
    CallbackEvent canceled;

    // Engine use.
    void ResolveBindings();
    void OnDeviceState(const InputDevice& device, double time);
    void OnDeviceRemoved(const InputDevice& device);

private:
    struct Bound {
        InputControl* control;
        Vector2 last;
    };
    void Raise(CallbackEvent& event, InputActionPhase phase, InputControl* control, double time);
    void Change(InputControl* control, const Vector2& before, const Vector2& now, double time);

    std::string name_;
    InputActionType type_;
    std::vector<std::string> bindings_;
    std::vector<std::string> warned_;
    std::vector<Bound> bound_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    InputControl* lastControl_ = nullptr;
    int performedFrame_ = -1;
};

namespace detail {
float ReadFloat(const InputControl* control);
Vector2 ReadVector(const InputControl* control);
} // namespace detail

template <class T>
T InputAction::ReadValue() const {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2>, "actions read float or Vector2");
    if constexpr (std::is_same_v<T, float>)
        return detail::ReadFloat(lastControl_);
    else
        return detail::ReadVector(lastControl_);
}

template <class T>
T InputAction::CallbackContext::ReadValue() const {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2>, "actions read float or Vector2");
    if constexpr (std::is_same_v<T, float>)
        return detail::ReadFloat(control);
    else
        return detail::ReadVector(control);
}

} // namespace Engine

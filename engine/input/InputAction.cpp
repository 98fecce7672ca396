/*
 * Turns changes of control values into started, performed and canceled callbacks. Enable resolves
 * the binding paths to controls, remembers each one's value and registers with the InputSystem.
 * OnDeviceState compares current values with the remembered ones and hands each difference to
 * Change, which picks the callbacks by action type. Listeners may disable the action from inside a
 * callback, so the phase is checked again after a callback before the code goes on.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

namespace Engine {

namespace detail {
float ReadFloat(const InputControl* control) { return control ? control->ReadVector().x : 0.0f; }
Vector2 ReadVector(const InputControl* control) { return control ? control->ReadVector() : Vector2(); }
} // namespace detail

namespace {
// "<Layout>/control" -> (Layout, control); empty layout for anything else.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // The shortest path accepted is "<A>/b". For "<Pad>/a/x" close is 4, giving "Pad" and "a/x".
    // The results are views into the argument, which must outlive them.
    if (path.size() < 4 || path.front() != '<') return {};
    auto close = path.find(">/");
    if (close == std::string_view::npos || close < 2 || close + 2 >= path.size()) return {};
    return {path.substr(1, close - 1), path.substr(close + 2)};
}
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
} // namespace

InputAction::InputAction(std::string name, InputActionType type, std::string binding)
    : name_(std::move(name)), type_(type) {
    if (!binding.empty()) AddBinding(std::move(binding));
}

// Unlike Disable, this raises no canceled, even when the action is started or performed.
InputAction::~InputAction() { InputSystem::RemoveEnabledAction(this); }

void InputAction::AddBinding(std::string path) {
    if (SplitPath(path).first.empty())
        throw ArgumentException("InputAction '" + name_ + "': binding '" + path +
                                "' is not of the form <Layout>/control");
    bindings_.push_back(std::move(path));
    if (enabled()) ResolveBindings();
}

// Rebuilds the bound controls from the paths; one path binds a control on each device of its
// layout that has it.
void InputAction::ResolveBindings() {
    std::vector<Bound> old = std::move(bound_);
    bound_.clear();
    for (const auto& path : bindings_) {
        auto [layout, controlName] = SplitPath(path);
        bool found = false;
        for (const auto& device : InputSystem::devices()) {
            if (device->layout() != layout) continue;
            InputControl* control = device->TryGetChildControl(controlName);
            if (!control) continue;
            found = true;
            auto kept = std::find_if(old.begin(), old.end(), [control](const Bound& b) { return b.control == control; });
            // A control that was bound before keeps its remembered value, so a change not yet
            // reported is still noticed. A new one starts from its current value: a button already
            // held when the action is enabled raises nothing until it is released and pressed
            // again.
            bound_.push_back({control, kept != old.end() ? kept->last : control->ReadVector()});
        }
        if (!found && std::find(warned_.begin(), warned_.end(), path) == warned_.end()) {
            warned_.push_back(path);
            Debug::LogWarning("InputAction '" + name_ + "': binding '" + path + "' matches no control");
        }
    }
    // ReadValue must not go on reading a control that is no longer bound.
    if (lastControl_ && std::none_of(bound_.begin(), bound_.end(), [this](const Bound& b) { return b.control == lastControl_; }))
        lastControl_ = nullptr;
}

std::vector<InputControl*> InputAction::controls() const {
    std::vector<InputControl*> out;
    for (const auto& b : bound_) out.push_back(b.control);
    return out;
}

void InputAction::Enable() {
    if (enabled()) return;
    phase_ = InputActionPhase::Waiting;
    ResolveBindings();
    InputSystem::AddEnabledAction(this);
}

// Raises canceled while the bindings are still in place, so its listeners can read controls(). A
// nested Disable from such a listener finds the phase Canceled and raises nothing more.
void InputAction::Disable() {
    if (!enabled()) return;
    InputSystem::RemoveEnabledAction(this);
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed)
        Raise(canceled, InputActionPhase::Canceled, lastControl_, InputSystem::currentTime());
    phase_ = InputActionPhase::Disabled;
    bound_.clear();
}

bool InputAction::triggered() const { return enabled() && performedFrame_ == Time::frameCount(); }

// Phase and frame are stored before the listeners run, so triggered() already holds inside a
// performed handler.
void InputAction::Raise(CallbackEvent& event, InputActionPhase phase, InputControl* control, double time) {
    phase_ = phase;
    if (phase == InputActionPhase::Performed) performedFrame_ = Time::frameCount();
    const CallbackContext context{this, control, phase, time};
    event.Invoke(context);
}

void InputAction::OnDeviceState(const InputDevice& device, double time) {
    // By index: a listener may disable the action (clearing the bindings) or add bindings.
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        InputControl* control = bound_[i].control;
        if (&control->device() != &device) continue;
        const Vector2 now = control->ReadVector();
        if (Same(now, bound_[i].last)) continue;
        const Vector2 before = bound_[i].last;
        // Stored before the callbacks: if a listener adds a binding, ResolveBindings carries this
        // value over and the same change is not reported twice.
        bound_[i].last = now;
        Change(control, before, now, time);
        if (!enabled()) return;
    }
}

// The device and its controls must still exist during this call, since each control is asked for
// its device. The canceled context carries no control, so its ReadValue gives 0.
void InputAction::OnDeviceRemoved(const InputDevice& device) {
    std::erase_if(bound_, [&](const Bound& b) { return &b.control->device() == &device; });
    if (lastControl_ && &lastControl_->device() == &device) {
        if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) {
            Raise(canceled, InputActionPhase::Canceled, nullptr, InputSystem::currentTime());
            // Leaves the phase alone if a listener disabled the action.
            if (enabled()) phase_ = InputActionPhase::Waiting;
        }
        lastControl_ = nullptr;
    }
}

void InputAction::Change(InputControl* control, const Vector2& before, const Vector2& now, double time) {
    lastControl_ = control;
    const bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    if (type_ == InputActionType::Button) {
        auto* button = dynamic_cast<ButtonControl*>(control);
        // A control that is not a button is judged by its x value against the default press point.
        const float point = button ? button->pressPoint() : InputSystem::settings().defaultButtonPressPoint;
        // With a press point of 0.5, going from 0.3 to 0.7 starts and performs, 0.7 to 0.5 raises
        // nothing, and 0.5 to 0.4 cancels.
        const bool was = before.x >= point, is = now.x >= point;
        if (!was && is && !active) {
            Raise(started, InputActionPhase::Started, control, time);
            // A started listener may have disabled the action, and then performed must not follow.
            if (phase_ == InputActionPhase::Started) Raise(performed, InputActionPhase::Performed, control, time);
        } else if (was && !is && active) {
            Raise(canceled, InputActionPhase::Canceled, control, time);
            if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
        }
        return;
    }
    // Compared exactly, with no dead zone: x going 0, 0.2, 0.5, 0 gives started and performed,
    // performed, then canceled.
    const bool atDefault = now.x == 0 && now.y == 0;
    if (!atDefault && !active) {
        Raise(started, InputActionPhase::Started, control, time);
        if (phase_ == InputActionPhase::Started) Raise(performed, InputActionPhase::Performed, control, time);
    } else if (!atDefault) {
        Raise(performed, InputActionPhase::Performed, control, time);
    } else if (active) {
        Raise(canceled, InputActionPhase::Canceled, control, time);
        if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
    }
}

} // namespace Engine

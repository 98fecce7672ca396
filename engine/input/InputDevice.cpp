/*
 * Turns a layout into a zeroed state record plus one control object per entry, which lookups then
 * search by name, so Setup has to run before a lookup can succeed.
 */
#include "engine/input/InputDevice.h"

namespace Engine {

InputDevice::~InputDevice() = default;

void InputDevice::Setup(std::string layoutName, int id, InputStateLayout layout) {
    // Copied here because the next line moves the string away.
    name_ = layoutName;
    layout_ = std::move(layoutName);
    deviceId_ = id;
    stateLayout_ = std::move(layout);
    state_.assign(static_cast<std::size_t>(stateLayout_.sizeInBytes), 0);
    for (const auto& c : stateLayout_.controls) {
        // Bytes the control needs from its offset: a button at bit 10 lies in the second byte, so
        // 1 + 10 / 8 = 2.
        const int size = c.kind == InputControlKind::Button ? 1 + c.bit / 8 : c.kind == InputControlKind::Axis ? 4 : 8;
        if (c.offset < 0 || c.bit < 0 || c.offset + size > stateLayout_.sizeInBytes)
            throw ArgumentException("Input layout '" + layout_ + "': control '" + c.name + "' lies outside the record");
        std::unique_ptr<InputControl> control;
        switch (c.kind) {
        case InputControlKind::Button: control = std::make_unique<ButtonControl>(*this, c); break;
        case InputControlKind::Axis: control = std::make_unique<AxisControl>(*this, c); break;
        case InputControlKind::Vector2: control = std::make_unique<Vector2Control>(*this, c); break;
        }
        all_.push_back(control.get());
        controls_.push_back(std::move(control));
    }
}

InputControl* InputDevice::TryGetChildControl(std::string_view name) const {
    // Searched in layout order, so of two controls with the same name the first is found.
    for (InputControl* c : all_)
        if (c->name() == name) return c;
    return nullptr;
}

// Reached both for an unknown name and for a control of another type, since the cast in
// GetChildControl yields null in either case.
void InputDevice::ThrowNoControl(std::string_view name) const {
    throw ArgumentException("Input device '" + name_ + "' has no control '" + std::string(name) + "' of that kind");
}

} // namespace Engine

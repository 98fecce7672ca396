/*
 * Declares the records of the mouse and touchscreen, caches their controls by name once a device
 * is set up, and collects injected pointer samples. The Inject functions only append to the
 * Pending list; the next InputSystem update swaps that list out and writes the samples into the
 * devices. The names and offsets in each StateLayout have to agree with the lookups in the
 * matching FinishSetup, which throw on a mismatch.
 */
#include "engine/input/Pointer.h"

#include <string>

#include "engine/input/InputSystem.h"

namespace Engine {

// The device owns these controls, so the cached pointers last as long as it does.
void Pointer::FinishSetup() {
    position_ = &GetChildControl<Vector2Control>("position");
    press_ = &GetChildControl<ButtonControl>("press");
}

Pointer* Pointer::current() { return Mouse::current(); }

Mouse* Mouse::current() {
    // The pointer stays valid after this shared pointer is gone because the system's device list
    // holds the mouse until it is removed.
    if (auto mouse = InputSystem::GetDevice<Mouse>()) return mouse.get();
    return nullptr;
}

InputStateLayout Mouse::StateLayout() {
    using K = InputControlKind;
    // Position fills bytes 0 to 7, the buttons are bits 0 to 2 of byte 8, and scroll fills 12 to
    // 19, giving 20.
    return {FourCC('M', 'O', 'U', 'S'),
            20,
            {{"position", "Position", K::Vector2, 0, 0},
             {"press", "Left Button", K::Button, 8, 0},
             {"rightButton", "Right Button", K::Button, 8, 1},
             {"middleButton", "Middle Button", K::Button, 8, 2},
             {"scroll", "Scroll", K::Vector2, 12, 0}}};
}

void Mouse::FinishSetup() {
    // Without the base call position() and press() would dereference null.
    Pointer::FinishSetup();
    right_ = &GetChildControl<ButtonControl>("rightButton");
    middle_ = &GetChildControl<ButtonControl>("middleButton");
    scroll_ = &GetChildControl<Vector2Control>("scroll");
}

Touchscreen* Touchscreen::current() {
    if (auto screen = InputSystem::GetDevice<Touchscreen>()) return screen.get();
    return nullptr;
}

InputStateLayout Touchscreen::StateLayout() {
    using K = InputControlKind;
    // Each touch takes 16 bytes: touch2 has its id at 32, position at 36 and press at 44.
    InputStateLayout layout{FourCC('T', 'S', 'C', 'R'), kMaxTouches * 16, {}};
    for (int i = 0; i < kMaxTouches; ++i) {
        const std::string touch = "touch" + std::to_string(i);
        layout.controls.push_back({touch + "/touchId", "Touch ID", K::Axis, i * 16, 0});
        layout.controls.push_back({touch + "/position", "Position", K::Vector2, i * 16 + 4, 0});
        layout.controls.push_back({touch + "/press", "Press", K::Button, i * 16 + 12, 0});
    }
    return layout;
}

void Touchscreen::FinishSetup() {
    // Cleared so a repeated call does not append the slots twice; the index in this list is the
    // touch number.
    touches_.clear();
    for (int i = 0; i < kMaxTouches; ++i) {
        const std::string touch = "touch" + std::to_string(i);
        touches_.push_back({&GetChildControl<AxisControl>(touch + "/touchId"),
                            &GetChildControl<Vector2Control>(touch + "/position"),
                            &GetChildControl<ButtonControl>(touch + "/press")});
    }
}

std::vector<PointerInput::Sample>& PointerInput::Pending() {
    static std::vector<Sample> pending;
    return pending;
}

void PointerInput::InjectDown(const Vector2& position, int pointerId, int button) {
    // Asking for the devices builds the runtime and its frame hook, without which samples would
    // pile up unread.
    InputSystem::devices(); // the input update runs from now on
    Pending().push_back({Kind::Down, position, pointerId, button, {}});
}
void PointerInput::InjectMove(const Vector2& position, int pointerId) {
    InputSystem::devices();
    Pending().push_back({Kind::Move, position, pointerId, 0, {}});
}
void PointerInput::InjectUp(const Vector2& position, int pointerId, int button) {
    InputSystem::devices();
    Pending().push_back({Kind::Up, position, pointerId, button, {}});
}
void PointerInput::InjectScroll(const Vector2& position, const Vector2& delta) {
    InputSystem::devices();
    // Pointer id 0 routes the scroll to the mouse, where only the delta is written.
    Pending().push_back({Kind::Scroll, position, 0, 0, delta});
}

} // namespace Engine

#pragma once
// Pointer devices fed by injected pointer samples (PointerInput; the UI event system's Inject*
// members forward here, so the UI, these devices and the legacy mouse and touch queries see the same
// samples). Pointer id 0 is the primary pointer: it drives the mouse (Pointer::current()). Every
// pointer is also a touch whose touchId is the pointer id.
#include <vector>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Pointer : public InputDevice {
public:
    Vector2Control& position() const { return *position_; }
    ButtonControl& press() const { return *press_; }
    // The primary pointer (the mouse).
    static Pointer* current();
    void FinishSetup() override;

protected:
    Pointer() = default;

private:
    Vector2Control* position_ = nullptr;
    ButtonControl* press_ = nullptr;
};

class Mouse : public Pointer {
public:
    // press is the left button.
    ButtonControl& leftButton() const { return press(); }
    ButtonControl& rightButton() const { return *right_; }
    ButtonControl& middleButton() const { return *middle_; }
    Vector2Control& scroll() const { return *scroll_; }
    static Mouse* current();
    static InputStateLayout StateLayout();
    void FinishSetup() override;

private:
    friend class InputSystem;
    Mouse() = default;
    ButtonControl* right_ = nullptr;
    ButtonControl* middle_ = nullptr;
    Vector2Control* scroll_ = nullptr;
};

struct TouchControl {
    AxisControl* touchId = nullptr; // the pointer id, as a float
    Vector2Control* position = nullptr;
    ButtonControl* press = nullptr;
};

class Touchscreen : public InputDevice {
public:
    static constexpr int kMaxTouches = 10;
    const std::vector<TouchControl>& touches() const { return touches_; }
    static Touchscreen* current();
    static InputStateLayout StateLayout();
    void FinishSetup() override;

private:
    friend class InputSystem;
    Touchscreen() = default;
    std::vector<TouchControl> touches_;
};

// The injected pointer samples, applied in the next input update.
class PointerInput {
public:
    enum class Kind { Down, Move, Up, Scroll };
    struct Sample {
        Kind kind;
        Vector2 position;
        int pointerId;
        int button; // 0 left, 1 right, 2 middle
        Vector2 scrollDelta;
    };
    static void InjectDown(const Vector2& position, int pointerId = 0, int button = 0);
    static void InjectMove(const Vector2& position, int pointerId = 0);
    static void InjectUp(const Vector2& position, int pointerId = 0, int button = 0);
    static void InjectScroll(const Vector2& position, const Vector2& delta);

    // Engine use: the samples since the last update, handed over once.
    static std::vector<Sample>& Pending();
};

} // namespace Engine

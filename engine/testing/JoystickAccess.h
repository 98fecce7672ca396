#pragma once
// Test support for input: setting an on-screen joystick's direction without a pointer.
#include "engine/math/Vector2.h"
#include "engine/ui/OnScreenJoystick.h"

namespace Engine::Testing {

struct JoystickAccess {
    // As a drag to that direction would (clamped to length 1, dead zone applied).
    static void SetDirection(OnScreenJoystick& joystick, const Vector2& direction) { joystick.SetDirection(direction); }
};

} // namespace Engine::Testing

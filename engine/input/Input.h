#pragma once
// The legacy input queries. Keys injected apply at the next input update; GetKeyDown and GetKeyUp
// hold for that frame only. The mouse and touch queries follow the injected pointer samples (pointer
// 0 is the mouse; every pointer is a touch with its id as finger id). Axes are held values without
// smoothing; "Horizontal", "Vertical", "Mouse X" and "Mouse Y" are set up, others are refused.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class KeyCode {
    None = 0,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // ArgumentException "Input axis X is not set up" for another name.
    static float GetAxis(std::string_view name);
    static int touchCount();
    // ArgumentOutOfRangeException outside [0, touchCount).
    static Touch GetTouch(int index);
    // The position of the touch whose finger id is `fingerId` (an injected pointer's id), while it is
    // held and in the frame it ended; none without such a touch.
    static std::optional<Vector2> GetTouchPosition(int fingerId);

    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void SetAxis(std::string_view name, float value);

    // Engine use (the input update).
    static void BeginFrame();
    static void ApplyPointer(int kind, const Vector2& position, int pointerId, int button);
    static void ResetForTests();
};

} // namespace Engine

/*
 * Answers the legacy input queries from one static state shared by all callers. Injected keys wait
 * in a queue until BeginFrame, which drops the previous frame's edges and finished touches and
 * then applies the queue, while ApplyPointer changes mouse and touch state at once. BeginFrame
 * therefore has to run before a frame's pointer samples, or it would wipe the edges and phases
 * they set.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {
struct LegacyState {
    std::vector<std::pair<KeyCode, bool>> pendingKeys; // key, down
    std::vector<KeyCode> held, down, up;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mousePosition;
    std::vector<Touch> touches;
    std::vector<std::pair<std::string, float>> axes{{"Horizontal", 0}, {"Vertical", 0}, {"Mouse X", 0}, {"Mouse Y", 0}};
};
LegacyState& State() {
    static LegacyState state;
    return state;
}
bool Has(const std::vector<KeyCode>& keys, KeyCode key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
bool ValidButton(int button) { return button >= 0 && button < 3; }
// Returns a reference so that one lookup serves both reading and writing. The name must match
// exactly, case included.
float& Axis(std::string_view name) {
    for (auto& [n, v] : State().axes)
        if (n == name) return v;
    throw ArgumentException("Input axis " + std::string(name) + " is not set up");
}
} // namespace

bool Input::GetKey(KeyCode key) { return Has(State().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Has(State().down, key); }
bool Input::GetKeyUp(KeyCode key) { return Has(State().up, key); }
// The range check comes first and guards the array index: button 3 or -1 answers false instead of
// throwing.
bool Input::GetMouseButton(int button) { return ValidButton(button) && State().mouseHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().mouseUp[button]; }
Vector3 Input::mousePosition() { return Vector3(State().mousePosition.x, State().mousePosition.y, 0); }

float Input::GetAxis(std::string_view name) { return Axis(name); }
void Input::SetAxis(std::string_view name, float value) { Axis(name) = value; }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw ArgumentOutOfRangeException("Input.GetTouch: index " + std::to_string(index) + " is out of range");
    return State().touches[index];
}

std::optional<Vector2> Input::GetTouchPosition(int fingerId) {
    // A finger that lifted and touched again within one frame has both touches: the new one wins.
    std::optional<Vector2> found;
    // Runs on after a match: new touches are appended, so the last match is the newest.
    for (const Touch& t : State().touches)
        if (t.fingerId == fingerId) found = t.position;
    return found;
}

void Input::InjectKeyDown(KeyCode key) {
    InputSystem::devices(); // the input update runs from now on
    State().pendingKeys.emplace_back(key, true);
}
void Input::InjectKeyUp(KeyCode key) {
    InputSystem::devices();
    State().pendingKeys.emplace_back(key, false);
}

void Input::BeginFrame() {
    auto& s = State();
    s.down.clear();
    s.up.clear();
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    // Finished touches stay visible for the frame they ended in. They must go before the loop
    // below, which would turn them back into held ones.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    // Replayed in injection order. Down then up of an unheld key in one frame leaves it in both
    // down and up but not in held; a repeated down of a held key gives no new edge.
    for (auto [key, isDown] : s.pendingKeys) {
        if (isDown) {
            if (!Has(s.held, key)) {
                s.held.push_back(key);
                s.down.push_back(key);
            }
        } else if (Has(s.held, key)) {
            std::erase(s.held, key);
            s.up.push_back(key);
        }
    }
    s.pendingKeys.clear();
}

void Input::ApplyPointer(int kind, const Vector2& position, int pointerId, int button) {
    auto& s = State();
    // 0 down, 1 move, 2 up (PointerInput::Kind order); scrolls do not reach here.
    if (pointerId == 0) {
        s.mousePosition = position;
        if (ValidButton(button) && kind == 0 && !s.mouseHeld[button]) s.mouseHeld[button] = s.mouseDown[button] = true;
        if (ValidButton(button) && kind == 2 && s.mouseHeld[button]) {
            s.mouseHeld[button] = false;
            s.mouseUp[button] = true;
        }
    }
    // An ended touch is passed over, so a finger that comes down again in the same frame gets a
    // new entry.
    auto touch = std::find_if(s.touches.begin(), s.touches.end(), [pointerId](const Touch& t) {
        return t.fingerId == pointerId && t.phase != TouchPhase::Ended;
    });
    if (kind == 0) {
        // A second down for a finger already touching is ignored, position included.
        if (touch == s.touches.end()) s.touches.push_back({pointerId, position, Vector2(), TouchPhase::Began});
        return;
    }
    if (touch == s.touches.end()) return; // a hover, not a touch
    // Sums all samples of the frame, so it must run before the position is overwritten: from x 10,
    // moves to 13 and 18 give a delta of 3 + 5 = 8.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A touch that moves in its first frame stays Began, but one that lifts in that frame becomes
    // Ended.
    if (kind == 2)
        touch->phase = TouchPhase::Ended;
    else if (touch->phase != TouchPhase::Began)
        touch->phase = TouchPhase::Moved;
}

void Input::ResetForTests() { State() = LegacyState(); }

} // namespace Engine

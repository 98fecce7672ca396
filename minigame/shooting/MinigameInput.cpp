/*
 * Implements the change reporting of the on-screen sticks and the two sticks themselves. Pointer
 * events set the stick's state at once, Update animates what is seen, and LateUpdate compares the
 * state with the last reported one and calls the listeners. The moving stick hands pointer events
 * to its inner stick and reads vector and pressed flag back from it, so the inner stick holds the
 * only copy of that state.
 */
#include "minigame/shooting/MinigameInput.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace Assets::Code::Minigame::Gameplay::AlternativeInputs {

void MinigameInput::RegisterListener(OnPressedChangedEvent ev1, OnVectorChangedEvent ev2) {
    if (ev1) pressedEvents.push_back(std::move(ev1));
    if (ev2) vectorEvents.push_back(std::move(ev2));
}

void MinigameInput::ClearListeners() {
    pressedEvents.clear();
    vectorEvents.clear();
}

void MinigameInput::LateUpdate() {
    // Without listeners the last reported state is not updated either, so a listener added while
    // the stick is held hears of the press at the next late update.
    if (!pressedEvents.empty()) {
        bool pressed = IsInputPressed();
        if (pressed != lastInputPressed) {
            lastInputPressed = pressed;
            for (const auto& listener : pressedEvents) listener(pressed);
        }
    }
    if (!vectorEvents.empty()) {
        Engine::Vector2 v = GetInputVector();
        // The difference is taken from the last reported vector, not from last frame's, so a slow
        // drift adds up until it is reported. The limit is squared: 1e-10 stands for a length of
        // 0.00001.
        if ((v - lastVector).sqrMagnitude() < 1e-10f) return;
        lastVector = v;
        for (const auto& listener : vectorEvents) listener(v);
    }
}

} // namespace Assets::Code::Minigame::Gameplay::AlternativeInputs

namespace WQ::Scripts::Input {

namespace {
// For a nested canvas the camera is taken from the root canvas; without a panel the result is
// empty.
Engine::Ref<Engine::Camera> CanvasCamera(const Engine::Ref<Engine::Canvas>& panel) {
    if (!panel) return {};
    Engine::Ref<Engine::Canvas> root = panel->rootCanvas();
    return root ? root->worldCamera() : panel->worldCamera();
}

Engine::Vector2 LocalPoint(const Engine::Ref<Engine::RectTransform>& rect, const Engine::Ref<Engine::Canvas>& panel,
                           const Engine::PointerEventData& eventData) {
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position(), CanvasCamera(panel),
                                                                     local);
    return local;
}
} // namespace

Engine::Ref<Engine::RectTransform> AnalogInput::Rect() const { return rect ? rect : rectTransform(); }

// Update overwrites the scale each frame and works from this copy, so the growth of a pressed
// stick does not add up.
void AnalogInput::Awake() { baseScale = transform()->localScale(); }

Engine::Vector2 AnalogInput::GetInputVector() const {
    // With a range of 50 at scale 1, a pointer offset of 25 gives 0.5. The floor of 0.01 prevents
    // a division by zero for a stick scaled to nothing, and the clamp to 1 is needed because the
    // scale may have shrunk since the pointer was stored.
    float reach = std::max(0.01f, range * transform()->lossyScale().x);
    return Engine::Vector2::ClampMagnitude(pointer / reach, 1);
}

void AnalogInput::PointTo(const Engine::PointerEventData& eventData) {
    pointer = Engine::Vector2::ClampMagnitude(LocalPoint(Rect(), rootPanel, eventData),
                                              range * transform()->lossyScale().x);
}

void AnalogInput::OnPointerDown(Engine::PointerEventData& eventData) {
    PointTo(eventData);
    isPressed = true;
}

void AnalogInput::OnDrag(Engine::PointerEventData& eventData) { PointTo(eventData); }

void AnalogInput::OnPointerUp(Engine::PointerEventData&) { Release(); }

void AnalogInput::Release() {
    // The vector falls to zero at once, while the knob glides home in Update.
    pointer = Engine::Vector2();
    isPressed = false;
}

void AnalogInput::Update() {
    if (gaugeSpriteGlow) {
        // Runs from 0 to 1 and back in two seconds, fading the glow from opaque white to
        // transparent and back.
        float t = Engine::Mathf::PingPong(Engine::Time::time(), 1);
        gaugeSpriteGlow->SetColor(Engine::Color::Lerp(Engine::Color::white(), Engine::Color(1, 1, 1, 0), t));
    }
    // The depth scale stays as it was: a zero one would make the stick's space singular, and every
    // later pointer would map to the origin of its rectangle.
    if (isPressed) {
        transform()->SetLocalScale(Engine::Vector3(baseScale.x + 0.05f, baseScale.x + 0.05f, baseScale.z));
        if (gaugeAnimation) gaugeAnimation->SetLocalScale(Engine::Vector3(1.1f, 1.1f, gaugeAnimation->localScale().z));
    } else {
        transform()->SetLocalScale(Engine::Vector3(baseScale.x, baseScale.y, baseScale.z));
        if (gaugeAnimation) gaugeAnimation->SetLocalScale(Engine::Vector3(1, 1, gaugeAnimation->localScale().z));
    }
    if (centralImage) {
        // A share of the remaining way, about a sixth in a frame of 1/60 s; from 0.1 s on the
        // clamp lets the knob arrive exactly instead of overshooting. Unscaled time keeps it
        // moving while the game's time stands still.
        float step = Engine::Mathf::Clamp01(Engine::Time::unscaledDeltaTime() * 10);
        centralImage->SetAnchoredPosition(Engine::Vector2::Lerp(centralImage->anchoredPosition(), pointer, step));
    }
}

void DynamicAnalogInput::Start() {
    if (innerAnalog) basePos = targetPos = innerAnalog->transform()->localPosition();
}

Engine::Vector2 DynamicAnalogInput::GetInputVector() const {
    return innerAnalog ? innerAnalog->GetInputVector() : Engine::Vector2();
}

bool DynamicAnalogInput::IsInputPressed() const { return innerAnalog && innerAnalog->IsInputPressed(); }

void DynamicAnalogInput::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!innerAnalog) return;
    // Needed besides the drag below, because only the inner stick's OnPointerDown sets its pressed
    // flag.
    innerAnalog->OnPointerDown(eventData);
    OnDrag(eventData);
}

void DynamicAnalogInput::OnDrag(Engine::PointerEventData& eventData) {
    if (!innerAnalog) return;
    Engine::Ref<Engine::RectTransform> own = rect ? rect : rectTransform();
    Engine::Vector2 local = LocalPoint(own, rootPanel, eventData);
    Engine::Vector3 innerPos = innerAnalog->transform()->localPosition();
    // Subtracts the inner stick's local position from a point in this rectangle's coordinates,
    // which presumes that the inner stick is a direct child of that rectangle.
    Engine::Vector2 d = local - Engine::Vector2(innerPos.x, innerPos.y);
    Engine::Ref<Engine::RectTransform> innerRect = innerAnalog->Rect();
    float half = innerRect->rect().width() * innerAnalog->transform()->localScale().x * 0.5f;
    float length = d.magnitude();
    if (length > half) {
        // Moves the stick just far enough for its edge to reach the pointer: with a half width of
        // 100 and a pointer 130 away, the step is 30 towards it. Nearer pointers leave the target
        // as it was.
        Engine::Vector2 step = d / length * (length - half);
        targetPos = Engine::Vector3(innerPos.x + step.x, innerPos.y + step.y, innerPos.z);
    }
    innerAnalog->OnDrag(eventData);
}

void DynamicAnalogInput::OnPointerUp(Engine::PointerEventData&) {
    if (innerAnalog) innerAnalog->Release();
    // Sets only the target; Update glides the stick back.
    targetPos = basePos;
}

void DynamicAnalogInput::Update() {
    if (!innerAnalog) return;
    // Half the knob's rate: a frame of 0.2 s or more reaches the target in one step.
    float step = Engine::Mathf::Clamp01(Engine::Time::unscaledDeltaTime() * 5);
    Engine::Ref<Engine::Transform> inner = innerAnalog->transform();
    inner->SetLocalPosition(Engine::Vector3::Lerp(inner->localPosition(), targetPos, step));
}

} // namespace WQ::Scripts::Input

// The stored fields of MinigameInput's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Assets::Code::Minigame::Gameplay::AlternativeInputs::MinigameInput, Engine::Behaviour)
ENGINE_DEFINE_DERIVED_FIELDS(::WQ::Scripts::Input::AnalogInput, MinigameInput, centralImage, range, rect, rootPanel,
                             gaugeAnimation, gaugeSpriteGlow)
ENGINE_DEFINE_DERIVED_FIELDS(::WQ::Scripts::Input::DynamicAnalogInput, MinigameInput, innerAnalog, rect, rootPanel)

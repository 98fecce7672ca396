/*
 * Turns the pointer's position into a stick direction. Press and drag both run Follow, which maps
 * the point into the rectangle and scales it; SetDirection then limits the length and applies the
 * dead zone.
 */
#include "engine/ui/OnScreenJoystick.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

void OnScreenJoystick::OnPointerDown(PointerEventData& eventData) { Follow(eventData); }
void OnScreenJoystick::OnDrag(PointerEventData& eventData) { Follow(eventData); }
void OnScreenJoystick::OnPointerUp(PointerEventData&) { direction_ = Vector2(); }

void OnScreenJoystick::Follow(const PointerEventData& eventData) {
    auto rect = rectTransform();
    if (!rect) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position(), eventData.pressEventCamera(),
                                                                  local))
        return;
    const Rect r = rect->rect();
    const Vector2 half(r.width() * 0.5f * handleRange_, r.height() * 0.5f * handleRange_);
    // Avoids dividing by zero for an empty rectangle or range; the last direction stays.
    if (half.x <= 0 || half.y <= 0) return;
    const Vector2 offset = local - r.center();
    // In a 200 by 200 rectangle with range 1, an offset of (50, 0) gives (0.5, 0).
    SetDirection(Vector2(offset.x / half.x, offset.y / half.y));
}

void OnScreenJoystick::SetDirection(Vector2 direction) {
    const float length = direction.magnitude();
    // Scaling keeps the angle: (1, 1) becomes about (0.71, 0.71).
    if (length > 1) direction = direction / length;
    direction_ = direction.magnitude() < deadZone_ ? Vector2() : direction;
}

} // namespace Engine

// The stored fields of OnScreenJoystick's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::OnScreenJoystick, UIBehaviour, handleRange_, deadZone_)

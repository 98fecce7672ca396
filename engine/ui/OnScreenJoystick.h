#pragma once
// An on-screen stick: pressing or dragging inside its rectangle sets direction() to the pointer's
// offset from the rectangle's centre over half its size × handleRange, clamped to length 1 (each axis
// -1 to 1); below deadZone it is 0, and releasing the pointer gives 0. Needs a raycast target (an
// image) on its object to receive the pointer.
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

namespace Testing {
struct JoystickAccess;
}

class OnScreenJoystick : public UIBehaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Vector2 direction() const { return direction_; }
    float handleRange() const { return handleRange_; }
    void SetHandleRange(float range) { handleRange_ = range; }
    float deadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone) { deadZone_ = deadZone; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    ENGINE_DECLARE_FIELDS(OnScreenJoystick)

protected:
    void OnDisable() override { direction_ = Vector2(); }

private:
    friend struct Testing::JoystickAccess;
    void Follow(const PointerEventData& eventData);
    void SetDirection(Vector2 direction);

    float handleRange_ = 1;
    float deadZone_ = 0;
    Vector2 direction_;
};

} // namespace Engine

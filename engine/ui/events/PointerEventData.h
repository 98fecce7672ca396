/*
 * Stores the state of one pointer as plain values with getters and setters. EventSystem keeps one
 * object per pointer id and reuses it from event to event, so the press fields written on a press
 * are still there for the moves and the release that follow. The setters check nothing and trigger
 * nothing; keeping the fields consistent is up to the caller.
 */
#pragma once
// What a handler learns of one pointer: where it is and was pressed, how it moved since the last
// event, which button, the cameras it was seen through, the objects it pressed, drags and is over,
// and the wheel delta of a scroll.
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace Engine {

class PointerEventData : public BaseEventData {
public:
    // The numbers matter: EventSystem casts the button to int when it passes a press on to
    // PointerInput.
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    PointerEventData() = default;
    explicit PointerEventData(const Ref<EventSystem>& eventSystem) : BaseEventData(eventSystem) {}

    int pointerId() const { return pointerId_; }
    void SetPointerId(int id) { pointerId_ = id; }
    InputButton button() const { return button_; }
    void SetButton(InputButton button) { button_ = button; }
    Vector2 position() const { return position_; }
    void SetPosition(const Vector2& position) { position_ = position; }
    Vector2 delta() const { return delta_; }
    void SetDelta(const Vector2& delta) { delta_ = delta; }
    Vector2 pressPosition() const { return pressPosition_; }
    void SetPressPosition(const Vector2& position) { pressPosition_ = position; }
    Vector2 scrollDelta() const { return scrollDelta_; }
    void SetScrollDelta(const Vector2& delta) { scrollDelta_ = delta; }

    // Stays the camera of the press while the pointer moves on; enterEventCamera follows the
    // latest raycast instead.
    Ref<Camera> pressEventCamera() const { return pointerPressRaycast_.eventCamera; }
    Ref<Camera> enterEventCamera() const { return pointerCurrentRaycast_.eventCamera; }
    const RaycastResult& pointerCurrentRaycast() const { return pointerCurrentRaycast_; }
    void SetPointerCurrentRaycast(const RaycastResult& hit) { pointerCurrentRaycast_ = hit; }
    const RaycastResult& pointerPressRaycast() const { return pointerPressRaycast_; }
    void SetPointerPressRaycast(const RaycastResult& hit) { pointerPressRaycast_ = hit; }

    // The innermost object hit, though its ancestors have been entered as well.
    Ref<SceneObject> pointerEnter() const { return pointerEnter_; }
    void SetPointerEnter(const Ref<SceneObject>& object) { pointerEnter_ = object; }
    Ref<SceneObject> pointerPress() const { return pointerPress_; }
    void SetPointerPress(const Ref<SceneObject>& object) { pointerPress_ = object; }
    // The object actually hit by the press, while pointerPress may be an ancestor that handles it.
    Ref<SceneObject> rawPointerPress() const { return rawPointerPress_; }
    void SetRawPointerPress(const Ref<SceneObject>& object) { rawPointerPress_ = object; }
    // Set from the press on, before any drag has begun; dragging() tells whether one is running.
    Ref<SceneObject> pointerDrag() const { return pointerDrag_; }
    void SetPointerDrag(const Ref<SceneObject>& object) { pointerDrag_ = object; }

    bool dragging() const { return dragging_; }
    void SetDragging(bool value) { dragging_ = value; }
    // True from the press until the release, or until a drag on another object takes the press
    // away.
    bool eligibleForClick() const { return eligibleForClick_; }
    void SetEligibleForClick(bool value) { eligibleForClick_ = value; }
    bool useDragThreshold() const { return useDragThreshold_; }
    // A potential-drag handler may clear it so that the drag starts with the first move.
    void SetUseDragThreshold(bool value) { useDragThreshold_ = value; }
    int clickCount() const { return clickCount_; }
    void SetClickCount(int count) { clickCount_ = count; }
    float clickTime() const { return clickTime_; }
    void SetClickTime(float time) { clickTime_ = time; }
    // False during a press, whose delta is set to zero, and for a move that repeats the last
    // position.
    bool IsPointerMoving() const { return delta_.sqrMagnitude() > 0; }

private:
    int pointerId_ = 0;
    InputButton button_ = InputButton::Left;
    Vector2 position_;
    Vector2 delta_;
    Vector2 pressPosition_;
    // Nonzero only while a scroll is being delivered.
    Vector2 scrollDelta_;
    RaycastResult pointerCurrentRaycast_;
    RaycastResult pointerPressRaycast_;
    Ref<SceneObject> pointerEnter_;
    Ref<SceneObject> pointerPress_;
    Ref<SceneObject> rawPointerPress_;
    Ref<SceneObject> pointerDrag_;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    bool useDragThreshold_ = true;
    int clickCount_ = 0;
    // Unscaled time of the latest press, in seconds.
    float clickTime_ = 0;
};

} // namespace Engine

/*
 * Keeps a raw position in value_ and shows it by placing the handle through its anchors. Reads go
 * through Stepped, and Set compares values as read, so a change smaller than a step neither moves
 * the handle nor notifies. A drag takes two calls: OnBeginDrag stores where the handle was
 * grabbed, and OnDrag turns the pointer's place on the track into a value for SetValue.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

float Scrollbar::Stepped(float raw) const {
    // One step or fewer means a continuous value and avoids dividing by 0 below. Five steps make
    // four intervals: 0.3 * 4 = 1.2 rounds to 1 and reads 0.25.
    if (numberOfSteps_ <= 1) return raw;
    float steps = static_cast<float>(numberOfSteps_ - 1);
    return Mathf::Round(raw * steps) / steps;
}

float Scrollbar::value() const { return Stepped(value_); }

void Scrollbar::Set(float value, bool notify) {
    float before = this->value();
    // The raw value is stored even when the read value stays the same, so a later change of the
    // step count works from the exact position.
    value_ = Mathf::Clamp01(value);
    if (before == this->value()) return;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(this->value());
}

void Scrollbar::SetSize(float size) {
    size = Mathf::Clamp01(size);
    if (size_ == size) return;
    size_ = size;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    if (numberOfSteps_ == steps) return;
    float before = value();
    // value_ itself stays, but its reading can move to another step, so listeners may run although
    // no value was set.
    numberOfSteps_ = steps;
    if (before != value()) onValueChanged_.Invoke(value());
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(const Ref<RectTransform>& rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::OnDisable() {
    Selectable::OnDisable();
    // The handle's anchors are no longer driven while disabled; OnEnable registers them again
    // through UpdateVisuals.
    tracker_.Clear();
}

int Scrollbar::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

Ref<RectTransform> Scrollbar::container() const {
    return handleRect_ ? handleRect_->parent().Cast<RectTransform>() : Ref<RectTransform>();
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Without a grab on the handle the offset stays zero, and the drag then centres the handle on
    // the pointer.
    grabOffset_ = Vector2::zero();
    if (eventData.button() != PointerEventData::InputButton::Left || !CanBeUsed() || !handleRect_) return;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handleRect_, eventData.pressPosition(),
                                                           eventData.pressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect_, eventData.pressPosition(),
                                                                 eventData.pressEventCamera(), local))
        grabOffset_ = local - handleRect_->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !CanBeUsed()) return;
    Ref<RectTransform> track = container();
    Vector2 local;
    if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position(),
                                                                            eventData.pressEventCamera(), local))
        return;
    int a = axis();
    Rect area = track->rect();
    float remaining = area.size()[a] * (1 - size_);
    // A handle as long as its track has no way to go, and the division below needs a length above
    // 0.
    if (remaining <= 0) return;
    // Where the handle's leading edge would be, from the track's leading edge.
    float handleStart = local[a] - grabOffset_[a] - area.min()[a] - area.size()[a] * size_ * 0.5f;
    // On a track of 200 with size 0.2 the handle takes 40 and 160 remain; a pointer 100 from the
    // start with no grab offset puts the handle's start at 80, so t is 0.5.
    float t = Mathf::Clamp01(handleStart / remaining);
    SetValue(reverse() ? 1 - t : t);
}

void Scrollbar::UpdateVisuals() {
    // Clearing first also releases a former handle after SetHandleRect, even when the new one is
    // null.
    tracker_.Clear();
    if (!handleRect_) return;
    tracker_.Add(this, handleRect_, DrivenProperties::Anchors);
    int axis = this->axis();
    bool reverse = this->reverse();
    float movement = Mathf::Clamp01(value()) * (1 - size_);
    Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
    // Value 0.25 with size 0.2 gives a movement of 0.2: the handle spans 0.2 to 0.4, or 0.6 to 0.8
    // when reversed. The other axis keeps 0 to 1 and fills the track.
    if (reverse) {
        anchorMin[axis] = 1 - movement - size_;
        anchorMax[axis] = 1 - movement;
    } else {
        anchorMin[axis] = movement;
        anchorMax[axis] = movement + size_;
    }
    handleRect_->SetAnchorMin(anchorMin);
    handleRect_->SetAnchorMax(anchorMax);
}

} // namespace Engine

// The stored fields of Scrollbar's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Scrollbar, Selectable, value_, size_, numberOfSteps_, direction_, handleRect_)

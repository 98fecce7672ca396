/*
 * Turns a value and a handle size, both from 0 to 1, into the handle's anchors along one axis. The
 * value is stored unrounded and rounded to a step on each read, so changes are judged on what
 * callers see.
 */
#include "engine/Scrollbar.h"

#include "engine/Mathf.h"

namespace Engine {

float Scrollbar::Stepped(float raw) const {
    // Also keeps a count of 1 from dividing by zero below.
    if (numberOfSteps_ <= 1) return raw;
    // N steps have N - 1 gaps between them: with 5 steps, 0.3 becomes Round(1.2) / 4 = 0.25.
    float steps = static_cast<float>(numberOfSteps_ - 1);
    return Mathf::Round(raw * steps) / steps;
}

float Scrollbar::value() const { return Stepped(value_); }

void Scrollbar::Set(float value, bool notify) {
    float before = this->value();
    value_ = Mathf::Clamp01(value);
    // Compares stepped values: with 5 steps, going from 0.26 to 0.3 stores the new number but
    // neither redraws nor notifies.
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
    // The same stored value can read differently under another count: 0.3 without steps reads 0.5
    // with 3 steps.
    float before = value();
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
    tracker_.Clear();
}

void Scrollbar::UpdateVisuals() {
    tracker_.Clear();
    if (!handleRect_) return;
    tracker_.Add(Ref<Object>(this), handleRect_, DrivenProperties::Anchors);
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    // The handle travels only over the space its size leaves free. With size 0.2 and value 0.25
    // the movement is 0.2, so the anchors run from 0.2 to 0.4, or from 0.6 to 0.8 when reversed.
    float movement = Mathf::Clamp01(value()) * (1 - size_);
    // The cross axis keeps 0 to 1, so the anchors span its full width.
    Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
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

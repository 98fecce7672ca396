/*
 * Keeps a number inside a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Value changes, from code or from a pointer, end in Set, which clamps, stores, updates
 * the visuals and then notifies. Presses and drags reach it through UpdateDrag, which turns a
 * screen position into a fraction of the container's length. Changes of range, direction or
 * rectangles refresh the visuals themselves, since the value may stay the same.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its place in the range has moved: 5 sits at
    // 0.5 in 0..10 but at 0.375 in 2..10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    float next = ClampValue(value);
    // The clamped value is compared, so setting 3 on a slider already at its maximum of 1 does
    // nothing.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(next);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetDirection(Direction direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(const Ref<RectTransform>& rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(const Ref<RectTransform>& rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnDisable() {
    Selectable::OnDisable();
    // OnEnable runs UpdateVisuals, which registers the driven rectangles again.
    tracker_.Clear();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button() == PointerEventData::InputButton::Left && CanBeUsed()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button() == PointerEventData::InputButton::Left && CanBeUsed()) UpdateDrag(eventData);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    Ref<RectTransform> container;
    if (handleRect_) container = handleRect_->parent().Cast<RectTransform>();
    if (!container && fillRect_) container = fillRect_->parent().Cast<RectTransform>();
    if (!container) container = rectTransform();
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    Rect area = container->rect();
    float length = area.size()[axis];
    Vector2 local;
    // An empty container has no usable fraction, and the division below needs a positive length.
    if (length <= 0 ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position(),
                                                                  eventData.pressEventCamera(), local))
        return;
    // Subtracting the minimum edge makes the result independent of the pivot: in an area from -100
    // to 100, local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float t = Mathf::Clamp01((local[axis] - area.min()[axis]) / length);
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::UpdateVisuals() {
    // Cleared before the rectangles are added again, so a replaced one does not stay tracked.
    tracker_.Clear();
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    float t = normalizedValue();
    if (fillRect_) {
        tracker_.Add(this, fillRect_, DrivenProperties::Anchors);
        Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
        // A filled image shows the value through its fill amount and keeps the full 0..1 anchors.
        // Otherwise one anchor moves: at t = 0.25 the fill spans 0..0.25, or 0.75..1 when
        // reversed.
        Ref<Image> fillImage = fillRect_->GetComponent<Image>();
        if (fillImage && fillImage->type() == Image::Type::Filled)
            fillImage->SetFillAmount(t);
        else if (reverse)
            anchorMin[axis] = 1 - t;
        else
            anchorMax[axis] = t;
        fillRect_->SetAnchorMin(anchorMin);
        fillRect_->SetAnchorMax(anchorMax);
    }
    if (handleRect_) {
        tracker_.Add(this, handleRect_, DrivenProperties::Anchors);
        Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
        // Equal anchors pin the handle to one point along the axis; across it the anchors stay at
        // 0 and 1.
        anchorMin[axis] = anchorMax[axis] = reverse ? 1 - t : t;
        handleRect_->SetAnchorMin(anchorMin);
        handleRect_->SetAnchorMax(anchorMax);
    }
}

} // namespace Engine

// The stored fields of Slider's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Slider, Selectable, minValue_, maxValue_, wholeNumbers_, value_, direction_,
                             fillRect_, handleRect_)

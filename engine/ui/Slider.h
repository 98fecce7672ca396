#pragma once
// A value between minValue and maxValue (rounded to whole numbers when asked). Setting the value
// clamps it to the range and runs onValueChanged once when the stored value really changes, never for
// an equal one; so a listener that sets the same value again ends the exchange. A change of the range
// re-clamps the value under the same rule. The fill rectangle spans from the start to the value and
// the handle sits at the value, along the direction's axis. A press or a drag with the primary button
// sets the value from the pointer's place along the handle's container (the handle's parent, else
// the fill's parent, else the slider's own rectangle).
#include "engine/base/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0..1 across the range; 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    Event<float>& onValueChanged() { return onValueChanged_; }

    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    Ref<RectTransform> fillRect() const { return fillRect_; }
    void SetFillRect(const Ref<RectTransform>& rect);
    Ref<RectTransform> handleRect() const { return handleRect_; }
    void SetHandleRect(const Ref<RectTransform>& rect);

    void OnPointerDown(PointerEventData& eventData) override;
    // Dragging starts with the first move.
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.SetUseDragThreshold(false); }
    void OnDrag(PointerEventData& eventData) override;

    ENGINE_DECLARE_FIELDS(Slider)

protected:
    void OnEnable() override { UpdateVisuals(); }
    void OnDisable() override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_;
    DrivenRectTracker tracker_;
};

} // namespace Engine

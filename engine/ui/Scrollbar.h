#pragma once
// A scroll position 0..1 with a handle whose length is size (0..1). With numberOfSteps above 1 the
// value reads in that many even steps. onValueChanged runs with the value as read when it really
// changes. Dragging the handle with the primary button moves the value with the pointer, keeping the
// point where the handle was grabbed under it.
#include "engine/base/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Scrollbar() = default;

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Event<float>& onValueChanged() { return onValueChanged_; }

    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    Ref<RectTransform> handleRect() const { return handleRect_; }
    void SetHandleRect(const Ref<RectTransform>& rect);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    ENGINE_DECLARE_FIELDS(Scrollbar)

protected:
    void OnEnable() override { UpdateVisuals(); }
    void OnDisable() override;

private:
    float Stepped(float raw) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    int axis() const;
    bool reverse() const;
    Ref<RectTransform> container() const;

    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_;
    DrivenRectTracker tracker_;
    Vector2 grabOffset_; // the pointer's offset from the handle's centre when the drag began
};

} // namespace Engine

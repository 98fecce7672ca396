#pragma once
// The base of the layout groups: a layout element whose sizes come from its children, and a
// controller that places them. The children that take part (rectChildren) are the child rectangles
// active in the hierarchy that no enabled ILayoutIgnorer takes out; CalculateLayoutInputHorizontal
// collects them, so subclasses call it first. Children are placed with SetChildAlongAxis: anchored to
// the group's top-left corner, at `pos` from the leading edge (left, or top downwards):
//   anchoredPosition.x = pos + size * pivot.x * scale
//   anchoredPosition.y = -pos - size * (1 - pivot.y) * scale
// and, when a size is given, that size along the axis. The group drives what it sets (anchors,
// position and size along the axis) and relays its layout when a setting, its size, its children
// (added, removed, reordered, activated or deactivated) or its enabled state change.
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

// Inner margins in whole pixels.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int left_, int right_, int top_, int bottom_)
        : left(left_), right(right_), top(top_), bottom(bottom_) {}
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;

    ENGINE_DECLARE_FIELDS(RectOffset)
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(const RectOffset& value) { SetProperty(padding_, value); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) { SetProperty(childAlignment_, value); }

    const std::vector<Ref<RectTransform>>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }
    int layoutPriority() const override { return 0; }

    // Engine use: relays the groups told of a child change whose children differ from what their last
    // layout saw (run before the canvas rebuild of each frame).
    static void DetectChildrenChanges();
    static void ResetForTests();

    ENGINE_DECLARE_FIELDS(LayoutGroup)

protected:
    LayoutGroup() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    // Notes the change; the children are compared with the last layout's once per frame, before the
    // rebuild, and the group relays its layout when they differ.
    void OnTransformChildrenChanged() override;

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // Where a block of that size starts on the axis under the child alignment, padding included.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // The same in a rect `available` long on the axis (a caller placing many children reads it once).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
    // 0, 0.5 or 1: the child alignment's fraction on the axis (left/top 0).
    float GetAlignmentOnAxis(int axis) const;

    void SetChildAlongAxis(const Ref<RectTransform>& rect, int axis, float pos);
    void SetChildAlongAxis(const Ref<RectTransform>& rect, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(const Ref<RectTransform>& rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(const Ref<RectTransform>& rect, int axis, float pos, float size, float scaleFactor);

    // True when the parent has no layout group: this group's own size change relays it.
    bool isRootLayoutGroup() const;

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    std::vector<Ref<RectTransform>> rectChildren_;
    DrivenRectTracker tracker_;

private:
    struct ChildState {
        const void* identity;
        bool active;
        friend bool operator==(const ChildState&, const ChildState&) = default;
    };
    // Records the children as the layout sees them, in place (allocates nothing once warm).
    void RecordChildStates();
    // Whether the children or their activity differ from what the last layout saw (allocates nothing).
    bool ChildrenChangedSinceLayout() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
    std::vector<ChildState> laidOutChildren_;
    bool childrenNoted_ = false;
};

} // namespace Engine

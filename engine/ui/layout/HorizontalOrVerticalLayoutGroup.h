#pragma once
// Children in one row or column. Along the group's axis each child gets its min size, then a share of
// the space up to its preferred size (the same fraction for all: (size - totalMin) / (totalPreferred
// - totalMin)), then a share of what is left in proportion to its flexible size; with no flexible
// size the row is placed by the child alignment. Across the axis each child fills the inner size,
// clamped between its min size and its preferred size (or the whole size when it is flexible), and is
// aligned by the child alignment. A child whose size is not controlled keeps its own size: it counts
// as min = preferred = its size. Force expand makes every child's flexible size at least 1; child
// scale multiplies a child's sizes by its local scale on the axis.
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value) { SetProperty(spacing_, value); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { SetProperty(childControlWidth_, value); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { SetProperty(childControlHeight_, value); }
    bool childScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool value) { SetProperty(childScaleWidth_, value); }
    bool childScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool value) { SetProperty(childScaleHeight_, value); }
    // Places the children last to first.
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool value) { SetProperty(reverseArrangement_, value); }

    ENGINE_DECLARE_FIELDS(HorizontalOrVerticalLayoutGroup)

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    // Sizes of the group along one axis; isVertical tells the group's own direction.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const Ref<RectTransform>& child, int axis, bool controlSize, bool forceExpand) const;

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
    // Kept for the copy of the children a placement walks.
    std::vector<Ref<RectTransform>> placing_;
};

} // namespace Engine

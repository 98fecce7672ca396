/*
 * Measures and places children in a single row or column, with the same two methods serving both
 * directions. Each call compares the group's direction with the axis at hand and treats that axis
 * as either the stacking direction or the one across it. CalcAlongAxis stores the totals in the
 * base class and SetChildrenAlongAxis reads them back to divide the current size, so an axis must
 * be measured before it is placed. Both take a child's figures from GetChildSizes with the same
 * settings; if these differed, the totals would no longer match the placement.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/base/SnapshotBuffer.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/math/Mathf.h"

namespace Engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const Ref<RectTransform>& child, int axis, bool controlSize, bool forceExpand) const {
    ChildSizes sizes{};
    if (controlSize) {
        const LayoutUtility::Sizes layout = LayoutUtility::GetLayoutSizes(child, axis);
        sizes.min = layout.min;
        sizes.preferred = layout.preferred;
        sizes.flexible = layout.flexible;
    } else {
        // sizeDelta is the real size only while both anchors meet in one point, which the placing
        // methods of LayoutGroup see to.
        sizes.min = sizes.preferred = child->sizeDelta()[axis];
        sizes.flexible = 0;
    }
    // A child that already has a larger flexible size keeps it. One whose size is not controlled
    // gets a larger slot, not a larger size, and is aligned inside that slot.
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    // Across the group's direction the sizes are the largest child's; along it they add up.
    bool across = isVertical != (axis == 1);

    // Starting from the padding lets an empty group report just its padding.
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    for (const auto& child : rectChildren_) {
        ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        float scale = useScale ? child->localScale()[axis] : 1.0f;
        s.min *= scale;
        s.preferred *= scale;
        s.flexible *= scale;
        if (across) {
            // The running total already contains the padding, so each child is compared with the
            // padding added.
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // Each child added a spacing after itself, so the last one is removed: three children of 50
    // with spacing 10 give 180 - 10 = 170. An empty group added none.
    if (!across && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps the range from min to preferred from being negative when the space is shared out
    // between them.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);

    // A copy (in a kept buffer): placing a child reports size changes, whose handlers may relayout.
    detail::SnapshotBuffer<Ref<RectTransform>> snapshot(placing_, rectChildren_);
    auto& children = snapshot.items;
    // Only the copy is reversed; rectChildren_ keeps the hierarchy order.
    if (reverseArrangement_) std::reverse(children.begin(), children.end());

    if (across) {
        float inner = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (const auto& child : children) {
            ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
            float scale = useScale ? child->localScale()[axis] : 1.0f;
            // With an inner size of 180, a child of min 50 and preferred 120 gets 120, or 180 when
            // it is flexible. A min size above the inner size wins, so such a child overflows.
            float space = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, space * scale, size);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, space, scale);
            } else {
                // A child of 60 in a space of 180 moves by (180 - 60) * 0.5 = 60 when centred.
                float offsetInCell = (space - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float totalMin = GetTotalMinSize(axis), totalPreferred = GetTotalPreferredSize(axis);
    float totalFlexible = GetTotalFlexibleSize(axis);
    // Extra size per unit of flexible size: a surplus of 90 over a flexible total of 3 gives 30,
    // so a child of flexible 2 grows by 60.
    float flexibleMultiplier = 0;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // The stored total includes the padding and GetStartOffset adds it again, so it is taken
        // off first.
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? padding().horizontal()
                                                                                    : padding().vertical()));
        else if (totalFlexible > 0)
            flexibleMultiplier = surplus / totalFlexible;
    }
    // For a size of 300 between totals of 200 and 400 the fraction is 0.5, and a child of min 50
    // and preferred 150 gets 100. Equal totals would divide by zero, so the fraction stays 0.
    float minToPreferred = 0;
    if (totalMin != totalPreferred) minToPreferred = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

    for (const auto& child : children) {
        ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // The totals were summed from scaled sizes while childSize is unscaled, so the scale is
        // applied here: a child of 100 at scale 0.5 takes up 50.
        pos += childSize * scale + spacing_;
    }
}

} // namespace Engine

// The stored fields of HorizontalOrVerticalLayoutGroup's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing_, childForceExpandWidth_,
                             childForceExpandHeight_, childControlWidth_, childControlHeight_, childScaleWidth_,
                             childScaleHeight_, reverseArrangement_)

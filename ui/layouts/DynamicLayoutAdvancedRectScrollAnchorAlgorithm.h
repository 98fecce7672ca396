#pragma once
// Scrolls the AdvancedScrollRect that holds the anchor's layout (scroll view, viewport, layout as
// content), putting a standard scroll view's place first. It is the scroll view's limit modifier
// (with ExpandLayout, the limits cover every element's position) and anchor constraint (with
// ConstrainAnchoring, anchoring moves end on the nearest element).
#include "ui/layouts/AdvancedScrollRect.h"
#include "ui/layouts/DynamicLayoutAnchorAlgorithm.h"
#include "ui/layouts/IAdvancedScrollRectAnchorConstraint.h"
#include "ui/layouts/IAdvancedScrollRectLimitModifier.h"

namespace ZEV::Layouts {

class DynamicLayout;

class DynamicLayoutAdvancedRectScrollAnchorAlgorithm : public DynamicLayoutAnchorAlgorithm,
                                                       public IAdvancedScrollRectLimitModifier,
                                                       public IAdvancedScrollRectAnchorConstraint {
public:
    using DynamicLayoutAnchorAlgorithm::DynamicLayoutAnchorAlgorithm;

    void MoveToElementImmediately(int elementPosition) override;
    void MoveToElement(int elementPosition) override;
    int GetNearestElement(bool takeMovingIntoAccount) override;
    void OnAttach() override;
    void OnDetach() override;

    void Apply(AdvancedScrollRect& scroll) override;
    Engine::Vector2 Apply(Engine::Vector2 position) override;

    // The scroll position at which the element's pivot point lies under the anchor's centre (may lie
    // outside 0..1). Measured from the viewport rectangle's lower-left corner, so any viewport pivot
    // gives the same answer.
    Engine::Vector2 GetNormalizedPosition(int elementPosition);

private:
    Engine::Ref<DynamicLayout> layout() const;
    bool Usable() const;
    Engine::Vector2 Target(int elementPosition);

    Engine::Ref<AdvancedScrollRect> scroll;
};

} // namespace ZEV::Layouts

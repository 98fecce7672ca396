#pragma once
// Scrolls the AdvancedScrollRect that holds the anchor's layout (scroll view, viewport, layout as
// content), putting a standard scroll view's place first. It is the scroll view's limit modifier
// (with ExpandLayout, the limits cover every element's position) and anchor constraint (with
// ConstrainAnchoring, anchoring moves end on the nearest element).
//
// The bounds update runs several times a frame, so the element points (each element's pivot point in
// the content, bottom-up) are kept while the layout reports an unchanged arrangement version, the
// content height and the anchor's pivot stay the same; then the limits come from the extreme points
// alone and the nearest element from a sweep outwards over the points sorted along one axis. A layout
// that tracks no version gets its points measured again at every question.
#include <cstdint>
#include <vector>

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
    // What turns an element point into a normalized position: the same for every element.
    struct Frame {
        Engine::Vector2 offset; // the anchor's place in the viewport, from its lower-left corner
        Engine::Vector2 span;   // content size minus viewport size
        float contentHeight = 0;
    };
    struct Points {
        bool valid = false;
        std::uint64_t version = 0;
        const DynamicLayout* layout = nullptr;
        int count = 0;
        std::uint32_t contentHeightBits = 0;
        std::uint32_t pivotXBits = 0, pivotYBits = 0;
        bool finite = true;
        std::vector<Engine::Vector2> byPosition;
        Engine::Vector2 least, greatest;   // per axis over all points
        std::vector<int> sortedX, sortedY; // positions by point x (y), ascending
    };

    Engine::Ref<DynamicLayout> layout() const;
    bool Usable() const;
    Engine::Vector2 Target(int elementPosition);
    Frame MeasureFrame();
    static Engine::Vector2 ElementPoint(const Engine::Rect& rect, float contentHeight, Engine::Vector2 pivot);
    static float NormalizedAxis(float point, const Frame& frame, int axis);
    static Engine::Vector2 Normalized(Engine::Vector2 point, const Frame& frame);
    // Up to date for the layout's `count` elements; may throw as GetRectForElement does.
    const Points& ElementPoints(const DynamicLayout& target, int count, const Frame& frame);
    // The lowest position among those whose normalized position is nearest to `reference`, counting
    // only the axes given; `count` > 0. With `firstIsBest` the walk starts from the first element's
    // distance, else from infinity (they differ only for NaN distances, which are never swept).
    int Nearest(const DynamicLayout& target, int count, Engine::Vector2 reference, bool useX, bool useY,
                bool firstIsBest);

    Points points;

    Engine::Ref<AdvancedScrollRect> scroll;
};

} // namespace ZEV::Layouts

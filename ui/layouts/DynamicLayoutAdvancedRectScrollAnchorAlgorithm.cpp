/*
 * Translates between elements of a layout and normalized positions of a scroll view, such that an
 * element's pivot point lines up with the centre of the anchor. MeasureFrame captures the current
 * geometry, ElementPoints keeps the elements' points in content space, and Normalized combines the
 * two. On that base the code scrolls to an element, finds the one nearest to a position, widens
 * the scroll limits and snaps positions to elements. OnAttach registers the object with the scroll
 * view, whose limit and constraint interfaces are served by the two Apply overloads. Methods that
 * measure need both a scroll view and a layout, which the entry points check through Usable.
 */
#include "ui/layouts/DynamicLayoutAdvancedRectScrollAnchorAlgorithm.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/DynamicLayoutAnchor.h"
#include "ui/layouts/LayoutHelper.h"

namespace ZEV::Layouts {

using Engine::Vector2;

Engine::Ref<DynamicLayout> DynamicLayoutAdvancedRectScrollAnchorAlgorithm::layout() const {
    return anchor ? anchor->Layout() : Engine::Ref<DynamicLayout>();
}

bool DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Usable() const {
    return scroll && layout();
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::OnAttach() {
    if (!Engine::Application::isPlaying()) return;
    auto target = layout();
    if (!target) return;
    LayoutHelper::FixScroll(target);
    if (!scroll) {
        // Without an assigned scroll view it is looked for exactly two levels up, on the parent of
        // the layout's parent; it is not searched for any higher.
        auto parent = target->transform()->parent();
        auto grandParent = parent ? parent->parent() : Engine::Ref<Engine::Transform>();
        if (grandParent) scroll = grandParent->GetComponent<AdvancedScrollRect>();
    }
    if (!scroll) return;
    // The same shared object is registered in both roles, and OnDetach must pass it again to
    // remove both. The algorithm has to be owned by a shared_ptr for shared_from_this to work.
    auto self = std::static_pointer_cast<DynamicLayoutAdvancedRectScrollAnchorAlgorithm>(shared_from_this());
    scroll->AddLimitModifier(self);
    scroll->AddAnchorConstraint(self);
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::OnDetach() {
    // The layout is not needed here, so detaching also works when it can no longer be reached.
    if (!Engine::Application::isPlaying() || !scroll) return;
    auto self = std::static_pointer_cast<DynamicLayoutAdvancedRectScrollAnchorAlgorithm>(shared_from_this());
    scroll->RemoveLimitModifier(self);
    scroll->RemoveAnchorConstraint(self);
}

DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Frame
DynamicLayoutAdvancedRectScrollAnchorAlgorithm::MeasureFrame() {
    auto target = layout();
    auto viewport = scroll->viewRect();
    Vector2 anchorPoint = GetWorldPointInRectTransform(anchor->rectTransform(), {0.5f, 0.5f});
    Engine::Rect view = viewport->rect();
    Vector2 a = GetPointInRect(view, GetPivotInRectTransform(viewport, anchorPoint));
    Engine::Rect contentRect = target->rectTransform()->rect();
    Frame frame;
    // The offset is the anchor's centre measured from the viewport's minimum corner. The span is
    // content size minus viewport size, the distance the content can travel; it is negative when
    // the content is smaller than the viewport.
    frame.offset = {a.x - view.xMin(), a.y - view.yMin()};
    frame.span = {contentRect.width() - view.width(), contentRect.height() - view.height()};
    frame.contentHeight = contentRect.height();
    return frame;
}

Vector2 DynamicLayoutAdvancedRectScrollAnchorAlgorithm::ElementPoint(const Engine::Rect& r,
                                                                     float contentHeight, Vector2 pivot) {
    // Layout rectangles count y downwards from the top, while the viewport measurements run
    // upwards. In content 1000 high, a rectangle at y 100 with height 50 gets its lower edge at
    // 1000 - 100 - 50 = 850.
    Engine::Rect bottomUp(r.x(), contentHeight - r.y() - r.height(), r.width(), r.height());
    return GetPointInRect(bottomUp, pivot);
}

float DynamicLayoutAdvancedRectScrollAnchorAlgorithm::NormalizedAxis(float point, const Frame& frame,
                                                                     int axis) {
    float span = frame.span[axis];
    // With content 1000 wide, a viewport of 200 and the anchor in its middle, offset is 100 and
    // span 800: a point at 500 gives 0.5 and one at 50 gives -0.0625, so results are not confined
    // to 0..1. Spans of at most 0.01 yield 0 instead of a division by almost nothing.
    return std::fabs(span) > 0.01f ? (point - frame.offset[axis]) / span : 0;
}

Vector2 DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Normalized(Vector2 point, const Frame& frame) {
    return {NormalizedAxis(point.x, frame, 0), NormalizedAxis(point.y, frame, 1)};
}

Vector2 DynamicLayoutAdvancedRectScrollAnchorAlgorithm::GetNormalizedPosition(int elementPosition) {
    // Scroll view and layout are used unchecked from here on, and the element position goes to the
    // layout as it is.
    Frame frame = MeasureFrame();
    Engine::Rect r = layout()->GetRectForElement(elementPosition);
    return Normalized(ElementPoint(r, frame.contentHeight, anchor->Pivot()), frame);
}

const DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Points&
DynamicLayoutAdvancedRectScrollAnchorAlgorithm::ElementPoints(const DynamicLayout& target, int count,
                                                              const Frame& frame) {
    const Vector2 pivot = anchor->Pivot();
    const std::uint64_t version = target.ArrangementVersion();
    // Bit patterns, so that -0 and +0 (or a NaN) never pass for each other.
    const auto heightBits = std::bit_cast<std::uint32_t>(frame.contentHeight);
    const auto pivotX = std::bit_cast<std::uint32_t>(pivot.x), pivotY = std::bit_cast<std::uint32_t>(pivot.y);
    // The kept points depend on arrangement, count, content height and pivot, but not on the
    // viewport or the anchor's place. Those enter only in Normalized, so scrolling does not
    // invalidate the points. Version 0 forces a new measurement on each call.
    if (points.valid && version != 0 && points.version == version && points.layout == &target &&
        points.count == count && points.contentHeightBits == heightBits && points.pivotXBits == pivotX &&
        points.pivotYBits == pivotY)
        return points;
    // Marked invalid until everything is filled in, so an exception from GetRectForElement cannot
    // leave half-updated points to be reused.
    points.valid = false;
    points.byPosition.resize(static_cast<std::size_t>(count));
    points.finite = true;
    for (int p = 0; p < count; ++p) {
        Vector2 e = ElementPoint(target.GetRectForElement(p), frame.contentHeight, pivot);
        points.byPosition[static_cast<std::size_t>(p)] = e;
        // The first element initializes both extremes; with a count of 0 they keep their former
        // values and must not be read.
        points.least = p == 0 ? e : Vector2::Min(points.least, e);
        points.greatest = p == 0 ? e : Vector2::Max(points.greatest, e);
        // One NaN or infinite coordinate rules out sorting: NaN would break the strict ordering
        // that stable_sort requires. Nearest then falls back to the plain scan.
        points.finite = points.finite && std::isfinite(e.x) && std::isfinite(e.y);
    }
    points.sortedX.clear();
    points.sortedY.clear();
    // Only worth sorting when the points are kept for later questions.
    if (version != 0 && points.finite) {
        for (auto* sorted : {&points.sortedX, &points.sortedY}) {
            const int axis = sorted == &points.sortedX ? 0 : 1;
            sorted->resize(static_cast<std::size_t>(count));
            for (int p = 0; p < count; ++p)
                (*sorted)[static_cast<std::size_t>(p)] = p;
            // Sorts element positions rather than the points, so byPosition stays indexed by
            // element. Stability keeps elements with equal coordinates in ascending position.
            std::stable_sort(sorted->begin(), sorted->end(), [&](int a, int b) {
                return points.byPosition[static_cast<std::size_t>(a)][axis] <
                       points.byPosition[static_cast<std::size_t>(b)][axis];
            });
        }
    }
    points.version = version;
    points.layout = &target;
    points.count = count;
    points.contentHeightBits = heightBits;
    points.pivotXBits = pivotX;
    points.pivotYBits = pivotY;
    points.valid = true;
    return points;
}

int DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Nearest(const DynamicLayout& target, int count,
                                                            Vector2 reference, bool useX, bool useY,
                                                            bool firstIsBest) {
    const Frame frame = MeasureFrame();
    const Points& all = ElementPoints(target, count, frame);
    const auto& at = all.byPosition;
    auto distance = [&](int p) {
        Vector2 d = Normalized(at[static_cast<std::size_t>(p)], frame) - reference;
        // An axis that does not count adds nothing to the distance, however far the element lies
        // along it.
        if (!useX) d.x = 0;
        if (!useY) d.y = 0;
        return d.magnitude();
    };
    // The axis to sweep along: one that counts and on which the elements' positions differ.
    int axis = -1;
    float widest = 0;
    for (int a = 0; a < 2; ++a) {
        // On an axis with almost no span each normalized position is 0, so it cannot order the
        // elements.
        if (!(a == 0 ? useX : useY) || std::fabs(frame.span[a]) <= 0.01f) continue;
        float width =
            std::fabs(NormalizedAxis(all.greatest[a], frame, a) - NormalizedAxis(all.least[a], frame, a));
        // The wider axis separates the elements better, so the sweep can stop sooner. Testing axis
        // < 0 accepts the first usable axis even when its width is 0.
        if (axis < 0 || width > widest) {
            axis = a;
            widest = width;
        }
    }
    // Sorted lists exist only for tracked, finite points, so an empty list also selects the plain
    // scan.
    const bool sweep = !all.sortedX.empty() && std::isfinite(reference.x) && std::isfinite(reference.y);
    if (!sweep) {
        // The two questions differ only where a distance is NaN: the first element as the best so far,
        // or nothing.
        int nearest = 0;
        float best = firstIsBest ? distance(0) : std::numeric_limits<float>::infinity();
        for (int p = firstIsBest ? 1 : 0; p < count; ++p) {
            float d = distance(p);
            if (d < best) {
                best = d;
                nearest = p;
            }
        }
        return nearest;
    }
    // Every element has the same normalized position on the axes that count.
    if (axis < 0) return 0;

    // Along `order` the positions on `axis` never decrease (the normalization may reverse the points'
    // order). Neither does the distance on that axis alone, outwards from the reference on either
    // side, and it never exceeds the full distance: a side is done once it exceeds the best distance.
    const std::vector<int>& sorted = axis == 0 ? all.sortedX : all.sortedY;
    // A negative span reverses the order: with offset 0 and span -100, points 10 and 40 become
    // -0.1 and -0.4, so the sorted list is read from its end.
    const bool ascending = frame.span[axis] > 0;
    const int n = count;
    auto order = [&](int i) { return sorted[static_cast<std::size_t>(ascending ? i : n - 1 - i)]; };
    auto along = [&](int i) {
        return NormalizedAxis(at[static_cast<std::size_t>(order(i))][axis], frame, axis);
    };
    auto bound = [&](int i) {
        Vector2 d;
        // Uses the same normalization and magnitude as distance, which makes the two directly
        // comparable.
        d[axis] = along(i) - reference[axis];
        return d.magnitude();
    };
    int low = 0, high = n;
    // Binary search for the first index not below the reference. For positions 0, 0.25, 0.5, 1 and
    // reference 0.3 it stops at 2, so the sweep starts with 1 on the left and 2 on the right.
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (along(middle) < reference[axis])
            low = middle + 1;
        else
            high = middle;
    }
    constexpr float infinity = std::numeric_limits<float>::infinity();
    int left = low - 1, right = low;
    // Starting from the largest int lets an element win the tie-break even if its distance is
    // infinite.
    int nearest = std::numeric_limits<int>::max();
    float best = infinity;
    while (left >= 0 || right < n) {
        float leftBound = left >= 0 ? bound(left) : infinity;
        float rightBound = right < n ? bound(right) : infinity;
        // The comparison is strict because a side whose bound equals the best distance may still
        // hold a tied element with a lower position.
        if (leftBound > best && rightBound > best) break;
        const bool takeLeft = left >= 0 && (right >= n || leftBound <= rightBound);
        const int p = order(takeLeft ? left-- : right++);
        float d = distance(p);
        // Elements are visited outwards rather than by position, so ties are settled explicitly
        // for the lowest position, the one the plain scan would keep.
        if (d < best || (d == best && p < nearest)) {
            best = d;
            nearest = p;
        }
    }
    return nearest;
}

Vector2 DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Target(int elementPosition) {
    Vector2 target = GetNormalizedPosition(elementPosition);
    // An axis that the view does not scroll keeps its present value, so moving to an element
    // leaves it alone.
    if (!scroll->horizontal()) target.x = scroll->horizontalNormalizedPosition();
    if (!scroll->vertical()) target.y = scroll->verticalNormalizedPosition();
    return target;
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::MoveToElementImmediately(int elementPosition) {
    if (!Usable()) return;
    scroll->SetNormalizedPosition(Target(elementPosition));
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::MoveToElement(int elementPosition) {
    if (!Usable()) return;
    scroll->MoveToNormalizedPosition(Target(elementPosition));
}

int DynamicLayoutAdvancedRectScrollAnchorAlgorithm::GetNearestElement(bool takeMovingIntoAccount) {
    // The result 0 also stands for an unusable setup or an empty layout, so it does not prove that
    // an element exists.
    if (!Usable()) return 0;
    // During an anchoring movement the caller can ask about its destination instead of the
    // position passed on the way.
    Vector2 reference =
        takeMovingIntoAccount && scroll->IsDuringAnchor()
            ? scroll->AnchorTarget()
            : Vector2(scroll->horizontalNormalizedPosition(), scroll->verticalNormalizedPosition());
    auto target = layout();
    int count = target->ElementsCount();
    if (count == 0) return 0;
    return Nearest(*target, count, reference, true, true, false);
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Apply(AdvancedScrollRect& target) {
    if (!Usable() || !anchor->ExpandLayout()) return;
    Vector2 min = target.minNormalizedPosition(), max = target.maxNormalizedPosition();
    auto content = layout();
    int count = content->ElementsCount();
    // With no elements the element values count as the single value 0. Normalizing keeps or reverses
    // the order on each axis, so the extreme positions are those of the extreme points (also with NaNs:
    // the running minimum and maximum both start again after the last one).
    Vector2 least, greatest;
    if (count > 0) {
        const Frame frame = MeasureFrame();
        const Points& all = ElementPoints(*content, count, frame);
        // With a negative span the least point has the greatest normalized value, hence the second
        // Min and Max.
        Vector2 first = Normalized(all.least, frame), second = Normalized(all.greatest, frame);
        least = Vector2::Min(first, second);
        greatest = Vector2::Max(first, second);
    }
    if (target.vertical()) {
        // Limits are only ever widened. In the example of content 1000 and viewport 200, element
        // points from 50 to 950 turn limits of 0 and 1 into -0.0625 and 1.0625, so the outermost
        // elements can reach the anchor too.
        min.y = std::min(min.y, least.y);
        max.y = std::max(max.y, greatest.y);
    }
    if (target.horizontal()) {
        min.x = std::min(min.x, least.x);
        max.x = std::max(max.x, greatest.x);
    }
    target.SetMinNormalizedPosition(min);
    target.SetMaxNormalizedPosition(max);
}

Vector2 DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Apply(Vector2 position) {
    if (!Usable() || !anchor->ConstrainAnchoring()) return position;
    int count = layout()->ElementsCount();
    if (count == 0) return position;
    // Only the axes the view scrolls count.
    const Frame frame = MeasureFrame();
    int nearest = Nearest(*layout(), count, position, scroll->horizontal(), scroll->vertical(), true);
    // Reads the points that Nearest has just brought up to date, so it must follow that call. Both
    // coordinates come from the chosen element, even on an axis that had no part in the choice.
    return Normalized(points.byPosition[static_cast<std::size_t>(nearest)], frame);
}

} // namespace ZEV::Layouts

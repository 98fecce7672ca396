#pragma once
// What the scroll views share (the standard ScrollRect and the layouts' own scroll view): the view and
// content bounds in the view's local space with their adjustment to a smaller content, the rubber
// band, the normalized position of an axis, the scrollbars' size and visibility, the cached scrollbar
// data and the layout steps that shrink the view for AutoHideAndExpandViewport scrollbars. The owner
// keeps its settings and passes what a step needs; how far the content may go and how it moves after a
// release stay with the owner.
#include <functional>

#include "engine/math/Bounds.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

class ScrollViewCore {
public:
    // The content's world corners in the view's local space; an empty box without content.
    static Bounds GetBounds(const Ref<RectTransform>& view, const Ref<RectTransform>& content);
    // A view-sized content in place of a smaller one, placed by the content's pivot.
    static void AdjustBounds(const Bounds& view, const Vector2& contentPivot, Vector3& contentSize,
                             Vector3& contentPos);
    // How far a drag past an edge by overStretching shows, for a view of viewSize.
    static float RubberDelta(float overStretching, float viewSize);
    // Sets the scrollbar's object active when it differs; nothing without a scrollbar.
    static void UpdateScrollbarVisibility(bool needed, bool axisEnabled, bool permanent,
                                          const Ref<Scrollbar>& scrollbar);

    // View bounds from the view's rectangle and content bounds, adjusted to at least the view's size.
    void UpdateBounds(const Ref<RectTransform>& view, const Ref<RectTransform>& content);
    // The same without the adjustment (the layout steps).
    void RefreshBounds(const Ref<RectTransform>& view, const Ref<RectTransform>& content);
    // From the current bounds: the fraction of the hidden content that lies before the view. A content
    // not longer than the view (or approximately as long) reads 1 when the view starts beyond it, else 0.
    float NormalizedPosition(int axis) const;
    // The content is longer than the view by more than 0.01; always while not playing.
    bool ScrollingNeeded(int axis) const;

    // Handle sizes from the bounds and `offset` (the content's distance past its limits), values from
    // `normalizedPosition(axis)`.
    void UpdateScrollbars(const Ref<Scrollbar>& horizontal, const Ref<Scrollbar>& vertical,
                          const Vector2& offset, const std::function<float(int)>& normalizedPosition) const;
    // The scrollbars may shrink the view only when the view and the present scrollbars are children of
    // `self`; `*Expands` says whether that scrollbar's visibility is AutoHideAndExpandViewport.
    void UpdateCachedData(const Ref<RectTransform>& self, const Ref<RectTransform>& view,
                          const Ref<Scrollbar>& horizontal, const Ref<Scrollbar>& vertical,
                          bool horizontalExpands, bool verticalExpands);
    // The horizontal layout step after the cached data: the view fills its parent, less the room of the
    // scrollbars that are needed.
    void ExpandViewport(Object* driver, const Ref<RectTransform>& view,
                        const Ref<RectTransform>& content, float horizontalSpacing, float verticalSpacing);
    // The vertical layout step: each scrollbar leaves the other's room when that one is needed.
    void LayoutScrollbars(Object* driver, const Ref<Scrollbar>& horizontal,
                          const Ref<Scrollbar>& vertical, float horizontalSpacing, float verticalSpacing);

    Bounds viewBounds;
    Bounds contentBounds;
    bool hSliderExpand = false;
    bool vSliderExpand = false;
    float hSliderHeight = 0;
    float vSliderWidth = 0;
    DrivenRectTracker tracker;
};

} // namespace Engine

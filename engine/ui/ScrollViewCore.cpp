/*
 * Measures a scroll content against its view and turns the result into scrollbar state and view
 * layout. UpdateBounds or RefreshBounds fills viewBounds and contentBounds; NormalizedPosition,
 * ScrollingNeeded and UpdateScrollbars only read that pair, so it must be refreshed after the view
 * or the content moves. On the layout path UpdateCachedData comes first, because ExpandViewport
 * and LayoutScrollbars depend on its flags and bar sizes. ExpandViewport then measures again after
 * its steps while it shrinks the view, and LayoutScrollbars fits the bars to the outcome.
 */
#include "engine/ui/ScrollViewCore.h"

#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

namespace {

Bounds ViewBounds(const Ref<RectTransform>& view) {
    Rect r = view->rect();
    return Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width(), r.height(), 0));
}

} // namespace

Bounds ScrollViewCore::GetBounds(const Ref<RectTransform>& view, const Ref<RectTransform>& content) {
    if (!content) return Bounds();
    auto corners = content->GetWorldCorners();
    Matrix4x4 toView = view->worldToLocalMatrix();
    constexpr float big = std::numeric_limits<float>::max();
    // Starting from an inverted box lets the first corner replace both limits; starting from zeros
    // would pull the view's origin into the box.
    Vector3 lo(big, big, big), hi(-big, -big, -big);
    for (const auto& corner : corners) {
        Vector3 v = toView.MultiplyPoint3x4(corner);
        lo = Vector3::Min(v, lo);
        hi = Vector3::Max(v, hi);
    }
    Bounds bounds(lo, Vector3::zero());
    bounds.Encapsulate(hi);
    return bounds;
}

// contentPos is the content's centre. Moving it by the excess times (pivot - 0.5) keeps the
// pivot's point in place while the size grows: view 100, content 60 and pivot 0 give excess 40, so
// the centre moves by +20 and the left edge stays where it was. With pivot 0.5 the centre stays
// and both sides grow by 20.
void ScrollViewCore::AdjustBounds(const Bounds& view, const Vector2& contentPivot, Vector3& contentSize,
                                  Vector3& contentPos) {
    Vector3 excess = view.size() - contentSize;
    if (excess.x > 0) {
        contentPos.x -= excess.x * (contentPivot.x - 0.5f);
        contentSize.x = view.size().x;
    }
    if (excess.y > 0) {
        contentPos.y -= excess.y * (contentPivot.y - 0.5f);
        contentSize.y = view.size().y;
    }
}

// The result grows ever more slowly and stays below viewSize: for a view of 100, an overstretch of
// 100 gives (1 - 1 / 1.55) * 100, about 35.5. Sign restores the direction that fabs removed.
// viewSize is a divisor, so it must not be 0.
float ScrollViewCore::RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollViewCore::UpdateScrollbarVisibility(bool needed, bool axisEnabled, bool permanent,
                                               const Ref<Scrollbar>& scrollbar) {
    if (!scrollbar) return;
    // A permanent scrollbar follows the axis setting alone; the others follow the need alone, and
    // axisEnabled has no effect on them.
    bool active = permanent ? axisEnabled : needed;
    if (scrollbar->sceneObject()->activeSelf() != active) scrollbar->sceneObject()->SetActive(active);
}

void ScrollViewCore::UpdateBounds(const Ref<RectTransform>& view, const Ref<RectTransform>& content) {
    viewBounds = ViewBounds(view);
    contentBounds = GetBounds(view, content);
    // The adjustment needs the content's pivot, so without a content the empty box stays.
    if (!content) return;
    Vector3 size = contentBounds.size(), center = contentBounds.center();
    AdjustBounds(viewBounds, content->pivot(), size, center);
    contentBounds.SetSize(size);
    contentBounds.SetCenter(center);
}

void ScrollViewCore::RefreshBounds(const Ref<RectTransform>& view, const Ref<RectTransform>& content) {
    viewBounds = ViewBounds(view);
    contentBounds = GetBounds(view, content);
}

float ScrollViewCore::NormalizedPosition(int axis) const {
    float contentSize = contentBounds.size()[axis], viewSize = viewBounds.size()[axis];
    // Catching equal lengths here also keeps the division below from a zero divisor. For a longer
    // content the result isn't clamped: a view from 0 to 100 over a content from -50 to 250 reads
    // 50 / 200 = 0.25, and a content dragged past its edge reads below 0 or above 1.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewBounds.min()[axis] > contentBounds.min()[axis] ? 1.0f : 0.0f;
    return (viewBounds.min()[axis] - contentBounds.min()[axis]) / (contentSize - viewSize);
}

bool ScrollViewCore::ScrollingNeeded(int axis) const {
    if (!Application::isPlaying()) return true;
    return contentBounds.size()[axis] > viewBounds.size()[axis] + 0.01f;
}

void ScrollViewCore::UpdateScrollbars(const Ref<Scrollbar>& horizontal, const Ref<Scrollbar>& vertical,
                                      const Vector2& offset,
                                      const std::function<float(int)>& normalizedPosition) const {
    auto update = [&](const Ref<Scrollbar>& bar, int axis) {
        if (!bar) return;
        float size = contentBounds.size()[axis];
        // The distance past the limit is taken off the visible part, so the handle shrinks while
        // overstretched: view 100, content 400 and offset 20 give 0.2 instead of 0.25. A content
        // of no length gets a full handle.
        bar->SetSize(size > 0 ? Mathf::Clamp01((viewBounds.size()[axis] - std::fabs(offset[axis])) / size)
                              : 1);
        // SetValue notifies, so the scrollbar's listeners run inside this call when its read value
        // changes.
        bar->SetValue(normalizedPosition(axis));
    };
    update(horizontal, 0);
    update(vertical, 1);
}

void ScrollViewCore::UpdateCachedData(const Ref<RectTransform>& self, const Ref<RectTransform>& view,
                                      const Ref<Scrollbar>& horizontal, const Ref<Scrollbar>& vertical,
                                      bool horizontalExpands, bool verticalExpands) {
    Ref<RectTransform> hBar = horizontal ? horizontal->rectTransform() : Ref<RectTransform>();
    Ref<RectTransform> vBar = vertical ? vertical->rectTransform() : Ref<RectTransform>();
    // An absent scrollbar counts as a child, so it doesn't keep the other one from expanding the
    // view.
    auto isChild = [&](const Ref<RectTransform>& r) { return !r || r->parent() == self; };
    bool allChildren = view->parent() == self && isChild(hBar) && isChild(vBar);
    hSliderExpand = allChildren && hBar && horizontalExpands;
    vSliderExpand = allChildren && vBar && verticalExpands;
    hSliderHeight = hBar ? hBar->rect().height() : 0;
    vSliderWidth = vBar ? vBar->rect().width() : 0;
}

void ScrollViewCore::ExpandViewport(Object* driver, const Ref<RectTransform>& view,
                                    const Ref<RectTransform>& content, float horizontalSpacing,
                                    float verticalSpacing) {
    // Measuring starts from the parent's full area, so room taken in an earlier pass has no say in
    // which scrollbars are needed now.
    if (hSliderExpand || vSliderExpand) {
        tracker.Add(driver, view,
                    DrivenProperties::Anchors | DrivenProperties::SizeDelta |
                        DrivenProperties::AnchoredPosition);
        view->SetAnchorMin(Vector2::zero());
        view->SetAnchorMax(Vector2::one());
        view->SetSizeDelta(Vector2::zero());
        view->SetAnchoredPosition(Vector2::zero());
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        RefreshBounds(view, content);
    }
    // Width goes first: a narrower view can change the content's layout and so its height, hence
    // the rebuild before measuring again.
    if (vSliderExpand && ScrollingNeeded(1)) {
        view->SetSizeDelta({-(vSliderWidth + verticalSpacing), view->sizeDelta().y});
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        RefreshBounds(view, content);
    }
    if (hSliderExpand && ScrollingNeeded(0)) {
        view->SetSizeDelta({view->sizeDelta().x, -(hSliderHeight + horizontalSpacing)});
        RefreshBounds(view, content);
    }
    // Room taken by the horizontal scrollbar can make the vertical one necessary. With a view of
    // 100 x 100, a content of 150 x 95, bars of 10 and no spacing, 95 fits at first; the
    // horizontal bar then leaves a height of 90, and the vertical bar is needed after all. The
    // sizeDelta tests pick just this case: height already reduced, width not yet.
    if (vSliderExpand && ScrollingNeeded(1) && view->sizeDelta().x == 0 && view->sizeDelta().y < 0)
        view->SetSizeDelta({-(vSliderWidth + verticalSpacing), view->sizeDelta().y});
}

void ScrollViewCore::LayoutScrollbars(Object* driver, const Ref<Scrollbar>& horizontal,
                                      const Ref<Scrollbar>& vertical, float horizontalSpacing,
                                      float verticalSpacing) {
    // The horizontal bar depends on the vertical one's flag because it gives up the vertical bar's
    // width. Only its x values are driven; its height and y placement stay as set.
    if (vSliderExpand && horizontal) {
        Ref<RectTransform> bar = horizontal->rectTransform();
        tracker.Add(driver, bar,
                    DrivenProperties::AnchorMinX | DrivenProperties::AnchorMaxX |
                        DrivenProperties::SizeDeltaX | DrivenProperties::AnchoredPositionX);
        bar->SetAnchorMin({0, bar->anchorMin().y});
        bar->SetAnchorMax({1, bar->anchorMax().y});
        bar->SetAnchoredPosition({0, bar->anchoredPosition().y});
        bar->SetSizeDelta({ScrollingNeeded(1) ? -(vSliderWidth + verticalSpacing) : 0, bar->sizeDelta().y});
    }
    if (hSliderExpand && vertical) {
        Ref<RectTransform> bar = vertical->rectTransform();
        tracker.Add(driver, bar,
                    DrivenProperties::AnchorMinY | DrivenProperties::AnchorMaxY |
                        DrivenProperties::SizeDeltaY | DrivenProperties::AnchoredPositionY);
        bar->SetAnchorMin({bar->anchorMin().x, 0});
        bar->SetAnchorMax({bar->anchorMax().x, 1});
        bar->SetAnchoredPosition({bar->anchoredPosition().x, 0});
        bar->SetSizeDelta(
            {bar->sizeDelta().x, ScrollingNeeded(0) ? -(hSliderHeight + horizontalSpacing) : 0});
    }
}

} // namespace Engine

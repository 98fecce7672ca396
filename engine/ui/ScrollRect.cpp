/*
 * Scrolls a content rectangle under a view by drag, wheel, scrollbar and inertia. Input handlers
 * move the content at once; LateUpdate then springs it back or lets it coast, and compares the
 * result with the last snapshot to update the scrollbars and raise onValueChanged. The bounds in
 * core_ are shared by nearly all of this and must be refreshed with UpdateBounds after anything
 * moves. Positions mean little before the first layout, so the wheel, LateUpdate and the position
 * setters force one if needed.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

bool SameBounds(const Bounds& a, const Bounds& b) { return a.center() == b.center() && a.extents() == b.extents(); }

bool IsPrimary(const PointerEventData& eventData) {
    return eventData.button() == PointerEventData::InputButton::Left;
}

} // namespace

Ref<RectTransform> ScrollRect::viewRect() const {
    // Found on first use and cached: the viewport if one is set, else the object's own rectangle.
    if (!viewRect_) viewRect_ = viewport_;
    if (!viewRect_) viewRect_ = rectTransform();
    return viewRect_;
}

// Also needs living content, so handlers that check this may use content_ without a test of their
// own.
bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && content_.alive(); }

void ScrollRect::SetViewport(const Ref<RectTransform>& viewport) {
    viewport_ = viewport;
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbar(const Ref<Scrollbar>& scrollbar) {
    // Must run before the field changes, or the old scrollbar would keep its listener. It unhooks
    // both bars and the call below hooks both again, so the other bar is not hooked twice. While
    // disabled nothing is added; OnEnable does that.
    RemoveScrollbarListeners();
    horizontalScrollbar_ = scrollbar;
    if (isActiveAndEnabled()) AddScrollbarListeners();
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbar(const Ref<Scrollbar>& scrollbar) {
    RemoveScrollbarListeners();
    verticalScrollbar_ = scrollbar;
    if (isActiveAndEnabled()) AddScrollbarListeners();
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) {
    horizontalScrollbarVisibility_ = visibility;
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) {
    verticalScrollbarVisibility_ = visibility;
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarSpacing(float spacing) {
    horizontalScrollbarSpacing_ = spacing;
    SetDirty();
}

void ScrollRect::SetVerticalScrollbarSpacing(float spacing) {
    verticalScrollbarSpacing_ = spacing;
    SetDirty();
}

void ScrollRect::AddScrollbarListeners() {
    // Moving a bar scrolls the content, as its value is passed on as the normalized position.
    if (horizontalScrollbar_) horizontalScrollbar_->onValueChanged().Add(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (verticalScrollbar_) verticalScrollbar_->onValueChanged().Add(this, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::RemoveScrollbarListeners() {
    if (horizontalScrollbar_) horizontalScrollbar_->onValueChanged().Remove(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (verticalScrollbar_) verticalScrollbar_->onValueChanged().Remove(this, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::OnEnable() {
    AddScrollbarListeners();
    // Registered here directly, because SetDirty does nothing without content; Rebuild then gets
    // its layout stages.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    SetDirty();
}

void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    RemoveScrollbarListeners();
    dragging_ = false;
    scrolling_ = false;
    // Makes the first use after enabling again wait for a fresh layout.
    hasRebuiltLayout_ = false;
    core_.tracker.Clear();
    velocity_ = Vector2::zero();
    // Called directly because SetDirty does nothing once IsActive() is false.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ScrollRect::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    // The next viewRect() looks the view up again.
    viewRect_ = nullptr;
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::PreLayout) UpdateCachedData();
    // Sizes are final only after layout, so bounds and bars are computed here. Taking the snapshot
    // now keeps the next LateUpdate from reporting the layout's own change as scrolling.
    if (executing == CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars(Vector2::zero());
        UpdatePrevData();
        hasRebuiltLayout_ = true;
    }
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    // The second test keeps a call made during layout from starting another rebuild inside it.
    if (!hasRebuiltLayout_ && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::UpdateCachedData() {
    core_.UpdateCachedData(rectTransform(), viewRect(), horizontalScrollbar_, verticalScrollbar_,
                           horizontalScrollbarVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport,
                           verticalScrollbarVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport);
}

void ScrollRect::UpdateBounds() const { core_.UpdateBounds(viewRect(), content_); }

// Returns the correction that brings the content back to the view's edges if it were moved by
// delta, or zero when none is needed. With a view from 0 to 100 and content from 0 to 300, a delta
// of 20 leaves a gap on the left and gives -20; a delta of -220 puts the right edge at 80 and
// gives 20. The 0.001 margin keeps rounding errors from counting as a gap.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Bounds& viewBounds = core_.viewBounds;
    const Bounds& contentBounds = core_.contentBounds;
    Vector2 lo(contentBounds.min().x, contentBounds.min().y), hi(contentBounds.max().x, contentBounds.max().y);
    if (horizontal_) {
        float minOffset = viewBounds.min().x - (lo.x + delta.x);
        float maxOffset = viewBounds.max().x - (hi.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    // The top edge is tested first, so it wins when both edges need a correction.
    if (vertical_) {
        float minOffset = viewBounds.min().y - (lo.y + delta.y);
        float maxOffset = viewBounds.max().y - (hi.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

bool ScrollRect::hScrollingNeeded() const { return core_.ScrollingNeeded(0); }

bool ScrollRect::vScrollingNeeded() const { return core_.ScrollingNeeded(1); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Stops content that is still coasting, so that it does not slip away under the pointer.
    if (IsPrimary(eventData)) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsPrimary(eventData) || !IsActive()) return;
    UpdateBounds();
    // The cursor and content positions at the start are kept, and OnDrag works from these two
    // rather than from the previous event, so errors do not add up over a long drag.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position(),
                                                             eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (IsPrimary(eventData)) dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // Also drops drags whose start was refused or that were cut off by OnDisable.
    if (!dragging_ || !IsPrimary(eventData) || !IsActive()) return;
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position(),
                                                                  eventData.pressEventCamera(), cursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    // Adding this offset puts the content exactly at the edge. Elastic movement then takes
    // RubberDelta off again, which lets the content go past the edge by that amount.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= ScrollViewCore::RubberDelta(offset.x, core_.viewBounds.size().x);
        if (offset.y != 0) position.y -= ScrollViewCore::RubberDelta(offset.y, core_.viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta();
    delta.y *= -1; // wheel down is positive, the UI's up is positive
    if (vertical_ && !horizontal_) {
        // With one free axis the stronger wheel direction drives it, so a sideways wheel can
        // scroll a vertical list: (3, -1) becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Read by LateUpdate for a softer spring, and cleared there at the end of the frame.
    scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Only clamped content is stopped here; elastic content may pass the edge and is pulled back
    // by LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Last step of drag, wheel and coasting: keeps a locked axis where it is, skips a move that
// changes nothing and refreshes the bounds after a real one.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    Vector2 current = content_->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    content_->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Unscaled time keeps scrolling alive while the game's time scale is zero.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0 && !dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = content_->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge, the spring heads for the current position plus the offset, which is
            // the edge itself. A wheel turn in this frame triples the smoothing time, so the
            // spring fights the wheel less.
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
                position[axis] = Mathf::SmoothDamp(content_->anchoredPosition()[axis],
                                                   content_->anchoredPosition()[axis] + offset[axis], speed,
                                                   smoothTime, Mathf::Infinity, dt);
                // Speeds below 1 unit per second count as rest; otherwise the slow tail would keep
                // the content moving.
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The power makes the decay independent of the frame rate: with a rate of 0.1, two
                // steps of 0.5 seconds each multiply by about 0.316, which is 0.1 after one
                // second.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // Coasting may have carried the content past an edge in this step.
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia_) {
        // prevPosition_ still holds the last snapshot here, because UpdatePrevData runs further
        // down; the difference is the drag's own speed.
        Vector2 newVelocity = (content_->anchoredPosition() - prevPosition_) / dt;
        // Blending evens out jerky pointer input, and the result is what the content coasts with
        // after release. At dt = 0.02 the velocity goes a fifth of the way, from 0 to 100 for a
        // new speed of 500.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    // Comparing with the snapshot catches moves from any source, including a content or view that
    // was resized.
    if (!SameBounds(core_.viewBounds, prevViewBounds_) || !SameBounds(core_.contentBounds, prevContentBounds_) ||
        content_->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        // Taken after the event, so a position that a listener sets through SetNormalizedPosition
        // does not by itself raise another event in the next frame.
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    // Rebuild can get here without content, hence the fallback.
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = core_.viewBounds;
    prevContentBounds_ = core_.contentBounds;
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    core_.UpdateScrollbars(horizontalScrollbar_, verticalScrollbar_, offset, [this](int axis) {
        return axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition();
    });
}

Vector2 ScrollRect::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    // Refreshed on each read, so the value is right even if the content was moved since the last
    // frame.
    UpdateBounds();
    return core_.NormalizedPosition(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    return core_.NormalizedPosition(1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = core_.contentBounds.size()[axis] - core_.viewBounds.size()[axis];
    // For a view from 0 to 100 and content 300 wide, 200 is hidden; a value of 0.5 wants the
    // content's lower edge at -100. If that edge is now at 0, the local position goes down by 100.
    // A value of 0 lines up the lower edges and 1 the upper ones.
    float wantedMin = core_.viewBounds.min()[axis] - value * hidden;
    Vector3 local = content_->localPosition();
    float next = local[axis] + wantedMin - core_.contentBounds.min()[axis];
    // Setting back a value just read differs only by rounding, so it neither moves the content nor
    // stops its velocity.
    if (std::fabs(local[axis] - next) > 0.01f) {
        local[axis] = next;
        content_->SetLocalPosition(local);
        // Otherwise inertia would carry the content away from the position just set; the other
        // axis keeps its speed.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    ScrollViewCore::UpdateScrollbarVisibility(vScrollingNeeded(), vertical_,
                                              verticalScrollbarVisibility_ == ScrollbarVisibility::Permanent,
                                              verticalScrollbar_);
    ScrollViewCore::UpdateScrollbarVisibility(hScrollingNeeded(), horizontal_,
                                              horizontalScrollbarVisibility_ == ScrollbarVisibility::Permanent,
                                              horizontalScrollbar_);
}

void ScrollRect::SetLayoutHorizontal() {
    // The tracker is emptied before the viewport is expanded anew, and the cached data is
    // refreshed first because bars or their visibility modes may have changed.
    core_.tracker.Clear();
    UpdateCachedData();
    core_.ExpandViewport(this, viewRect(), content_, horizontalScrollbarSpacing_, verticalScrollbarSpacing_);
}

// Relies on the horizontal pass having run before it, since the tracker and cached data are
// prepared there.
void ScrollRect::SetLayoutVertical() {
    core_.LayoutScrollbars(this, horizontalScrollbar_, verticalScrollbar_, horizontalScrollbarSpacing_,
                           verticalScrollbarSpacing_);
    // Done last, as placing the viewport and bars can change the sizes that the bounds come from.
    core_.RefreshBounds(viewRect(), content_);
}

} // namespace Engine

// The stored fields of ScrollRect's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::ScrollRect, UIBehaviour, content_, horizontal_, vertical_, movementType_,
                             elasticity_, inertia_, decelerationRate_, scrollSensitivity_, viewport_,
                             horizontalScrollbar_, verticalScrollbar_, horizontalScrollbarVisibility_,
                             verticalScrollbarVisibility_, horizontalScrollbarSpacing_, verticalScrollbarSpacing_)

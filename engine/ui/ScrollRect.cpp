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

// A view-sized content in place of a smaller one, placed by the content's pivot.
void AdjustBounds(const Bounds& view, const Vector2& contentPivot, Vector3& contentSize, Vector3& contentPos) {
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

float RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

void UpdateOneScrollbarVisibility(bool needed, bool axisEnabled, ScrollRect::ScrollbarVisibility visibility,
                                  const Ref<Scrollbar>& scrollbar) {
    if (!scrollbar) return;
    bool active = visibility == ScrollRect::ScrollbarVisibility::Permanent ? axisEnabled : needed;
    if (scrollbar->sceneObject()->activeSelf() != active) scrollbar->sceneObject()->SetActive(active);
}

bool IsPrimary(const PointerEventData& eventData) {
    return eventData.button() == PointerEventData::InputButton::Left;
}

} // namespace

Ref<RectTransform> ScrollRect::viewRect() const {
    if (!viewRect_) viewRect_ = viewport_;
    if (!viewRect_) viewRect_ = rectTransform();
    return viewRect_;
}

bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && content_.alive(); }

void ScrollRect::SetViewport(const Ref<RectTransform>& viewport) {
    viewport_ = viewport;
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbar(const Ref<Scrollbar>& scrollbar) {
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
    if (horizontalScrollbar_) horizontalScrollbar_->onValueChanged().Add(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (verticalScrollbar_) verticalScrollbar_->onValueChanged().Add(this, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::RemoveScrollbarListeners() {
    if (horizontalScrollbar_) horizontalScrollbar_->onValueChanged().Remove(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (verticalScrollbar_) verticalScrollbar_->onValueChanged().Remove(this, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::OnEnable() {
    AddScrollbarListeners();
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    SetDirty();
}

void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    RemoveScrollbarListeners();
    dragging_ = false;
    scrolling_ = false;
    hasRebuiltLayout_ = false;
    tracker_.Clear();
    velocity_ = Vector2::zero();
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
    viewRect_ = nullptr;
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::PreLayout) UpdateCachedData();
    if (executing == CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars(Vector2::zero());
        UpdatePrevData();
        hasRebuiltLayout_ = true;
    }
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    if (!hasRebuiltLayout_ && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::UpdateCachedData() {
    Ref<RectTransform> self = rectTransform();
    Ref<RectTransform> hBar = horizontalScrollbar_ ? horizontalScrollbar_->rectTransform() : Ref<RectTransform>();
    Ref<RectTransform> vBar = verticalScrollbar_ ? verticalScrollbar_->rectTransform() : Ref<RectTransform>();
    auto isChild = [&](const Ref<RectTransform>& r) { return !r || r->parent() == self; };
    bool allChildren = viewRect()->parent() == self && isChild(hBar) && isChild(vBar);
    hSliderExpand_ = allChildren && hBar && horizontalScrollbarVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
    vSliderExpand_ = allChildren && vBar && verticalScrollbarVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
    hSliderHeight_ = hBar ? hBar->rect().height() : 0;
    vSliderWidth_ = vBar ? vBar->rect().width() : 0;
}

Bounds ScrollRect::GetBounds() const {
    if (!content_) return Bounds();
    auto corners = content_->GetWorldCorners();
    Matrix4x4 toView = viewRect()->worldToLocalMatrix();
    constexpr float big = std::numeric_limits<float>::max();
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

void ScrollRect::UpdateBounds() const {
    Rect view = viewRect()->rect();
    viewBounds_ = Bounds(Vector3(view.center().x, view.center().y, 0), Vector3(view.width(), view.height(), 0));
    contentBounds_ = GetBounds();
    if (!content_) return;
    Vector3 size = contentBounds_.size(), center = contentBounds_.center();
    AdjustBounds(viewBounds_, content_->pivot(), size, center);
    contentBounds_.SetSize(size);
    contentBounds_.SetCenter(center);
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 lo(contentBounds_.min().x, contentBounds_.min().y), hi(contentBounds_.max().x, contentBounds_.max().y);
    if (horizontal_) {
        float minOffset = viewBounds_.min().x - (lo.x + delta.x);
        float maxOffset = viewBounds_.max().x - (hi.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float minOffset = viewBounds_.min().y - (lo.y + delta.y);
        float maxOffset = viewBounds_.max().y - (hi.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

bool ScrollRect::hScrollingNeeded() const {
    if (!Application::isPlaying()) return true;
    return contentBounds_.size().x > viewBounds_.size().x + 0.01f;
}

bool ScrollRect::vScrollingNeeded() const {
    if (!Application::isPlaying()) return true;
    return contentBounds_.size().y > viewBounds_.size().y + 0.01f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (IsPrimary(eventData)) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsPrimary(eventData) || !IsActive()) return;
    UpdateBounds();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position(),
                                                             eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (IsPrimary(eventData)) dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsPrimary(eventData) || !IsActive()) return;
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position(),
                                                                  eventData.pressEventCamera(), cursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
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
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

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
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0 && !dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = content_->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
                position[axis] = Mathf::SmoothDamp(content_->anchoredPosition()[axis],
                                                   content_->anchoredPosition()[axis] + offset[axis], speed,
                                                   smoothTime, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia_) {
        Vector2 newVelocity = (content_->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    if (!SameBounds(viewBounds_, prevViewBounds_) || !SameBounds(contentBounds_, prevContentBounds_) ||
        content_->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    if (horizontalScrollbar_) {
        float size = contentBounds_.size().x;
        horizontalScrollbar_->SetSize(size > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / size) : 1);
        horizontalScrollbar_->SetValue(horizontalNormalizedPosition());
    }
    if (verticalScrollbar_) {
        float size = contentBounds_.size().y;
        verticalScrollbar_->SetSize(size > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / size) : 1);
        verticalScrollbar_->SetValue(verticalNormalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

namespace {
float AxisNormalizedPosition(const Bounds& view, const Bounds& content, int axis) {
    float contentSize = content.size()[axis], viewSize = view.size()[axis];
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
    return (view.min()[axis] - content.min()[axis]) / (contentSize - viewSize);
}
} // namespace

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    return AxisNormalizedPosition(viewBounds_, contentBounds_, 0);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    return AxisNormalizedPosition(viewBounds_, contentBounds_, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vector3 local = content_->localPosition();
    float next = local[axis] + wantedMin - contentBounds_.min()[axis];
    if (std::fabs(local[axis] - next) > 0.01f) {
        local[axis] = next;
        content_->SetLocalPosition(local);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    UpdateOneScrollbarVisibility(vScrollingNeeded(), vertical_, verticalScrollbarVisibility_, verticalScrollbar_);
    UpdateOneScrollbarVisibility(hScrollingNeeded(), horizontal_, horizontalScrollbarVisibility_, horizontalScrollbar_);
}

void ScrollRect::SetLayoutHorizontal() {
    tracker_.Clear();
    UpdateCachedData();
    Ref<RectTransform> view = viewRect();
    auto refreshBounds = [&] {
        Rect r = view->rect();
        viewBounds_ = Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width(), r.height(), 0));
        contentBounds_ = GetBounds();
    };
    if (hSliderExpand_ || vSliderExpand_) {
        tracker_.Add(Ref<Object>(this), view,
                     DrivenProperties::Anchors | DrivenProperties::SizeDelta | DrivenProperties::AnchoredPosition);
        view->SetAnchorMin(Vector2::zero());
        view->SetAnchorMax(Vector2::one());
        view->SetSizeDelta(Vector2::zero());
        view->SetAnchoredPosition(Vector2::zero());
        LayoutRebuilder::ForceRebuildLayoutImmediate(content_);
        refreshBounds();
    }
    if (vSliderExpand_ && vScrollingNeeded()) {
        view->SetSizeDelta({-(vSliderWidth_ + verticalScrollbarSpacing_), view->sizeDelta().y});
        LayoutRebuilder::ForceRebuildLayoutImmediate(content_);
        refreshBounds();
    }
    if (hSliderExpand_ && hScrollingNeeded()) {
        view->SetSizeDelta({view->sizeDelta().x, -(hSliderHeight_ + horizontalScrollbarSpacing_)});
        refreshBounds();
    }
    if (vSliderExpand_ && vScrollingNeeded() && view->sizeDelta().x == 0 && view->sizeDelta().y < 0)
        view->SetSizeDelta({-(vSliderWidth_ + verticalScrollbarSpacing_), view->sizeDelta().y});
}

void ScrollRect::SetLayoutVertical() {
    UpdateScrollbarLayout();
    Rect r = viewRect()->rect();
    viewBounds_ = Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width(), r.height(), 0));
    contentBounds_ = GetBounds();
}

void ScrollRect::UpdateScrollbarLayout() {
    if (vSliderExpand_ && horizontalScrollbar_) {
        Ref<RectTransform> bar = horizontalScrollbar_->rectTransform();
        tracker_.Add(Ref<Object>(this), bar,
                     DrivenProperties::AnchorMinX | DrivenProperties::AnchorMaxX | DrivenProperties::SizeDeltaX |
                         DrivenProperties::AnchoredPositionX);
        bar->SetAnchorMin({0, bar->anchorMin().y});
        bar->SetAnchorMax({1, bar->anchorMax().y});
        bar->SetAnchoredPosition({0, bar->anchoredPosition().y});
        bar->SetSizeDelta({vScrollingNeeded() ? -(vSliderWidth_ + verticalScrollbarSpacing_) : 0, bar->sizeDelta().y});
    }
    if (hSliderExpand_ && verticalScrollbar_) {
        Ref<RectTransform> bar = verticalScrollbar_->rectTransform();
        tracker_.Add(Ref<Object>(this), bar,
                     DrivenProperties::AnchorMinY | DrivenProperties::AnchorMaxY | DrivenProperties::SizeDeltaY |
                         DrivenProperties::AnchoredPositionY);
        bar->SetAnchorMin({bar->anchorMin().x, 0});
        bar->SetAnchorMax({bar->anchorMax().x, 1});
        bar->SetAnchoredPosition({bar->anchoredPosition().x, 0});
        bar->SetSizeDelta({bar->sizeDelta().x, hScrollingNeeded() ? -(hSliderHeight_ + horizontalScrollbarSpacing_) : 0});
    }
}

} // namespace Engine

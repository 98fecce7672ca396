#pragma once
// The standard scroll view: moves its content inside its view (the viewport, or its own rectangle)
// by pointer drags and the wheel, keeps optional scrollbars in step and reports its normalized
// position (per axis: 0 with the content's left or bottom edge on the view's, 1 with its right or top
// edge on the view's).
//   Unrestricted: the content goes anywhere. Elastic: past an edge a drag is damped (rubber band) and
//   a released content springs back over `elasticity` seconds. Clamped: the content stays inside.
//   With inertia a released content keeps its drag velocity, slowing by decelerationRate per second.
// A content smaller than the view counts as view-sized, placed by its pivot. Scrollbars with
// AutoHideAndExpandViewport are hidden when not needed and the view then takes their room (when the
// view and scrollbars are children of the scroll view). Motion runs late in each frame with the
// unscaled frame time; onValueChanged runs when the content or the bounds moved.
#include <array>

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/base/Event.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/ScrollViewCore.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public NoPreferenceLayoutElement,
                   public ILayoutGroup {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    ScrollRect() = default;

    Ref<RectTransform> content() const { return content_; }
    void SetContent(const Ref<RectTransform>& content) { content_ = content; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    Ref<RectTransform> viewport() const { return viewport_; }
    void SetViewport(const Ref<RectTransform>& viewport);
    Ref<Scrollbar> horizontalScrollbar() const { return horizontalScrollbar_; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& scrollbar);
    Ref<Scrollbar> verticalScrollbar() const { return verticalScrollbar_; }
    void SetVerticalScrollbar(const Ref<Scrollbar>& scrollbar);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return horizontalScrollbarVisibility_; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility);
    ScrollbarVisibility verticalScrollbarVisibility() const { return verticalScrollbarVisibility_; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility);
    float horizontalScrollbarSpacing() const { return horizontalScrollbarSpacing_; }
    void SetHorizontalScrollbarSpacing(float spacing);
    float verticalScrollbarSpacing() const { return verticalScrollbarSpacing_; }
    void SetVerticalScrollbarSpacing(float spacing);
    Event<Vector2>& onValueChanged() { return onValueChanged_; }
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }

    // The view: the viewport, or the scroll view's own rectangle.
    Ref<RectTransform> viewRect() const;
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void StopMovement() { velocity_ = Vector2::zero(); }
    bool IsActive() const override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Rebuild(CanvasUpdate executing) override;
    Ref<Transform> canvasElementTransform() const override { return transform(); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    ENGINE_DECLARE_FIELDS(ScrollRect)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void SetDirty();
    void SetDirtyCaching();

private:
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;
    void EnsureLayoutHasRebuilt() const;
    void UpdateCachedData();
    void UpdateBounds() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void UpdateScrollbars(const Vector2& offset);
    void UpdatePrevData();
    void UpdateScrollbarVisibility();
    void AddScrollbarListeners();
    void RemoveScrollbarListeners();

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ScrollbarVisibility horizontalScrollbarVisibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility_ = ScrollbarVisibility::Permanent;
    float horizontalScrollbarSpacing_ = 0;
    float verticalScrollbarSpacing_ = 0;
    Event<Vector2> onValueChanged_;

    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    mutable Ref<RectTransform> viewRect_;
    // Bounds are recomputed on most reads; they are caches of the current placement.
    mutable ScrollViewCore core_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    bool hasRebuiltLayout_ = false;
};

} // namespace Engine

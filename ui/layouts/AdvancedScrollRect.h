#pragma once
// The layouts' scroll view. Unlike the standard one it has no free inertia and no spring: a release
// (and MoveToNormalizedPosition) starts an anchor animation that glides the normalized position to a
// target along a curve, in at most 2 s. The limits are 0..1 reset at every bounds update and then
// moved by the registered limit modifiers; every anchor target passes the registered anchor
// constraints and is clamped to the limits. Motion runs late in each frame with the unscaled frame
// time; onValueChanged runs when the content or the bounds moved.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ScrollViewCore.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "ui/layouts/AdvancedScrollRectOptions.h"
#include "ui/layouts/IAdvancedScrollRectAnchorConstraint.h"
#include "ui/layouts/IAdvancedScrollRectLimitModifier.h"
#include "ui/layouts/ScrollRectEvent.h"

namespace ZEV::Layouts {

class AdvancedScrollRect : public Engine::UIBehaviour,
                           public Engine::IInitializePotentialDragHandler,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::IScrollHandler,
                           public Engine::ICanvasElement,
                           public Engine::NoPreferenceLayoutElement,
                           public Engine::ILayoutGroup {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    AdvancedScrollRect() = default;

    // The shared options: the asset "AdvancedScrollRectOptions", loaded on first use; when it is
    // missing, the built-in values (with one warning). SetOptions replaces them (none: load again).
    static Engine::Ref<AdvancedScrollRectOptions> Options();
    static void SetOptions(const Engine::Ref<AdvancedScrollRectOptions>& value);

    // Nothing is recomputed at once. Removing takes out the last equal entry.
    void AddLimitModifier(std::shared_ptr<IAdvancedScrollRectLimitModifier> modifier);
    void RemoveLimitModifier(const std::shared_ptr<IAdvancedScrollRectLimitModifier>& modifier);
    void AddAnchorConstraint(std::shared_ptr<IAdvancedScrollRectAnchorConstraint> constraint);
    void RemoveAnchorConstraint(const std::shared_ptr<IAdvancedScrollRectAnchorConstraint>& constraint);

    Engine::Vector2 AnchorTarget() const { return anchorTarget; }
    bool IsDuringAnchor() const { return isDuringAnchor; }

    Engine::Ref<Engine::RectTransform> content() const { return m_Content; }
    void SetContent(const Engine::Ref<Engine::RectTransform>& value) { m_Content = value; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType value) { m_MovementType = value; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float value) { m_Elasticity = value; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float value) { m_DecelerationRate = value; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float value) { m_ScrollSensitivity = value; }
    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }
    Engine::Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(const Engine::Vector2& value) { m_Velocity = value; }
    Engine::Vector2 minNormalizedPosition() const { return minNormalizedPosition_; }
    void SetMinNormalizedPosition(const Engine::Vector2& value) { minNormalizedPosition_ = value; }
    Engine::Vector2 maxNormalizedPosition() const { return maxNormalizedPosition_; }
    void SetMaxNormalizedPosition(const Engine::Vector2& value) { maxNormalizedPosition_ = value; }

    Engine::Ref<Engine::RectTransform> viewport() const { return m_Viewport; }
    void SetViewport(const Engine::Ref<Engine::RectTransform>& value);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility value);
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility value);
    float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float value);
    float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float value);
    Engine::Ref<Engine::Scrollbar> horizontalScrollbar() const { return m_HorizontalScrollbar; }
    void SetHorizontalScrollbar(const Engine::Ref<Engine::Scrollbar>& value);
    Engine::Ref<Engine::Scrollbar> verticalScrollbar() const { return m_VerticalScrollbar; }
    void SetVerticalScrollbar(const Engine::Ref<Engine::Scrollbar>& value);

    // The view: the viewport, or the component's own rectangle.
    Engine::Ref<Engine::RectTransform> viewRect();
    Engine::Vector2 normalizedPosition();
    // Through the anchor constraints and the limits.
    void SetNormalizedPosition(const Engine::Vector2& value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void SetNormalizedPositionWithoutConstraint(const Engine::Vector2& position);

    // Ignored while dragging; locked axes keep their position; the duration follows Options.
    void MoveToNormalizedPosition(Engine::Vector2 position);
    // Also while dragging (the animation then waits for the drag to end) and on locked axes.
    void MoveToNormalizedPosition(Engine::Vector2 position, const Engine::AnimationCurve& curve, float time);
    Engine::Vector2 ConstraintPosition(Engine::Vector2 position);

    bool hScrollingNeeded() const { return core.ScrollingNeeded(0); }
    bool vScrollingNeeded() const { return core.ScrollingNeeded(1); }

    // Velocity becomes zero; a running anchor animation goes on.
    virtual void StopMovement();
    void SetDirty();
    void SetDirtyCaching();
    bool IsActive() const override;

    void Rebuild(Engine::CanvasUpdate executing) override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    Engine::Ref<Engine::Transform> canvasElementTransform() const override { return transform(); }

    void OnScroll(Engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    Engine::Event<> anchorStarted;
    Engine::Event<> anchorFinished;

    ENGINE_DECLARE_FIELDS(AdvancedScrollRect)

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The per-frame step.
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    virtual void SetContentAnchoredPosition(Engine::Vector2 position);
    // Sets one axis without constraints; a change of 0.01 units or less is ignored.
    virtual void SetNormalizedPosition(float value, int axis);

    bool isDuringAnchor = false;
    float fullAnchorTime = 0;
    Engine::Vector2 anchorSource;
    Engine::Vector2 anchorTarget;
    float anchorTime = 0;
    Engine::AnimationCurve anchorDynamic;
    std::vector<std::shared_ptr<IAdvancedScrollRectLimitModifier>> limitModifiers;
    std::vector<std::shared_ptr<IAdvancedScrollRectAnchorConstraint>> anchorConstraints;

    Engine::Ref<Engine::RectTransform> m_Content;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    Engine::Ref<Engine::RectTransform> m_Viewport;
    Engine::Ref<Engine::Scrollbar> m_HorizontalScrollbar;
    Engine::Ref<Engine::Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0;
    float m_VerticalScrollbarSpacing = 0;
    ScrollRectEvent m_OnValueChanged;

private:
    void EnsureLayoutHasRebuilt();
    void UpdateCachedData();
    void UpdateBounds();
    Engine::Vector2 CalculateOffset(const Engine::Vector2& delta) const;
    void UpdateScrollbars(const Engine::Vector2& offset);
    void UpdatePrevData();
    void UpdateScrollbarVisibility();
    void AddScrollbarListeners();
    void RemoveScrollbarListeners();
    void StartAnchor(Engine::Vector2 target, const Engine::AnimationCurve& curve, float duration);

    Engine::Vector2 m_PointerStartLocalCursor;
    Engine::Vector2 m_ContentStartPosition;
    Engine::Ref<Engine::RectTransform> m_ViewRect;
    // Bounds, cached scrollbar data and the driven record.
    Engine::ScrollViewCore core;
    Engine::Vector2 m_Velocity;
    bool m_Dragging = false;
    Engine::Vector2 m_PrevPosition;
    Engine::Bounds m_PrevContentBounds;
    Engine::Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    Engine::Vector2 minNormalizedPosition_{0, 0};
    Engine::Vector2 maxNormalizedPosition_{1, 1};
};

} // namespace ZEV::Layouts

/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, scrollbar or timed glide.
 * UpdateBounds is the common first step: it resets the permitted normalised range, lets the limit
 * modifiers change it and measures the rectangles for CalculateOffset and the normalised position.
 * Drag and wheel write the content's anchored position directly, while a glide is set up by
 * StartAnchor and moved frame by frame in LateUpdate. LateUpdate also compares the present state
 * with the last recorded one to decide whether scrollbars and listeners hear of a change. A
 * position set before the first layout forces one.
 */
#include "ui/layouts/AdvancedScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace ZEV::Layouts {

using Engine::Vector2;

namespace {

// Upper bound in unscaled seconds for a glide's duration, applied by both forms of
// MoveToNormalizedPosition.
constexpr float MaxAnchorTime = 2;

Engine::Ref<AdvancedScrollRectOptions>& SharedOptions() {
    static Engine::Ref<AdvancedScrollRectOptions> options;
    return options;
}

bool SameBounds(const Engine::Bounds& a, const Engine::Bounds& b) {
    return a.center() == b.center() && a.extents() == b.extents();
}

bool IsPrimary(const Engine::PointerEventData& eventData) {
    return eventData.button() == Engine::PointerEventData::InputButton::Left;
}

// Searches from the back, so of duplicates the latest goes; an absent item changes nothing. A
// reverse iterator's base() lies one past its element, hence the next(): in {a, b, a} the match is
// index 2, and next(it).base() is index 2 too, which leaves {a, b}.
template <class T> void RemoveLast(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    auto it = std::find(list.rbegin(), list.rend(), item);
    if (it != list.rend()) list.erase(std::next(it).base());
}

} // namespace

Engine::Ref<AdvancedScrollRectOptions> AdvancedScrollRect::Options() {
    auto& options = SharedOptions();
    if (options) return options;
    // Reached again whenever the handle is empty, as after SetOptions with an empty value. The
    // substitute made below is kept in the same handle, so the warning does not repeat while it
    // lives.
    options = Engine::DataAsset::Load<AdvancedScrollRectOptions>("AdvancedScrollRectOptions");
    if (!options) {
        Engine::Debug::LogWarning("AdvancedScrollRect.Options: there is no AdvancedScrollRectOptions asset, "
                                  "using the built-in values");
        options = Engine::Object::Create<AdvancedScrollRectOptions>();
        options->SetName("AdvancedScrollRectOptions");
    }
    return options;
}

void AdvancedScrollRect::SetOptions(const Engine::Ref<AdvancedScrollRectOptions>& value) {
    SharedOptions() = value;
}

// UpdateBounds applies modifiers in list order, so a later one sees the range left by the earlier.
// One added twice runs twice and needs two removals.
void AdvancedScrollRect::AddLimitModifier(std::shared_ptr<IAdvancedScrollRectLimitModifier> modifier) {
    limitModifiers.push_back(std::move(modifier));
}

void AdvancedScrollRect::RemoveLimitModifier(
    const std::shared_ptr<IAdvancedScrollRectLimitModifier>& modifier) {
    RemoveLast(limitModifiers, modifier);
}

void AdvancedScrollRect::AddAnchorConstraint(
    std::shared_ptr<IAdvancedScrollRectAnchorConstraint> constraint) {
    anchorConstraints.push_back(std::move(constraint));
}

void AdvancedScrollRect::RemoveAnchorConstraint(
    const std::shared_ptr<IAdvancedScrollRectAnchorConstraint>& constraint) {
    RemoveLast(anchorConstraints, constraint);
}

void AdvancedScrollRect::SetViewport(const Engine::Ref<Engine::RectTransform>& value) {
    m_Viewport = value;
    SetDirtyCaching();
}

// Visibility is part of what UpdateCachedData hands to core, so a change needs the caching pass;
// spacing is passed afresh in each layout and needs just SetDirty.
void AdvancedScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility value) {
    m_HorizontalScrollbarVisibility = value;
    SetDirtyCaching();
}

void AdvancedScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility value) {
    m_VerticalScrollbarVisibility = value;
    SetDirtyCaching();
}

void AdvancedScrollRect::SetHorizontalScrollbarSpacing(float value) {
    m_HorizontalScrollbarSpacing = value;
    SetDirty();
}

void AdvancedScrollRect::SetVerticalScrollbarSpacing(float value) {
    m_VerticalScrollbarSpacing = value;
    SetDirty();
}

void AdvancedScrollRect::SetHorizontalScrollbar(const Engine::Ref<Engine::Scrollbar>& value) {
    if (m_HorizontalScrollbar)
        m_HorizontalScrollbar->onValueChanged().Remove(this,
                                                       &AdvancedScrollRect::SetHorizontalNormalizedPosition);
    m_HorizontalScrollbar = value;
    // While disabled the enable step adds it; adding it here too would run it twice.
    if (m_HorizontalScrollbar && isActiveAndEnabled())
        m_HorizontalScrollbar->onValueChanged().Add(this,
                                                    &AdvancedScrollRect::SetHorizontalNormalizedPosition);
    SetDirtyCaching();
}

void AdvancedScrollRect::SetVerticalScrollbar(const Engine::Ref<Engine::Scrollbar>& value) {
    if (m_VerticalScrollbar)
        m_VerticalScrollbar->onValueChanged().Remove(this,
                                                     &AdvancedScrollRect::SetVerticalNormalizedPosition);
    m_VerticalScrollbar = value;
    // While disabled the enable step adds it; adding it here too would run it twice.
    if (m_VerticalScrollbar && isActiveAndEnabled())
        m_VerticalScrollbar->onValueChanged().Add(this, &AdvancedScrollRect::SetVerticalNormalizedPosition);
    SetDirtyCaching();
}

void AdvancedScrollRect::AddScrollbarListeners() {
    if (m_HorizontalScrollbar)
        m_HorizontalScrollbar->onValueChanged().Add(this,
                                                    &AdvancedScrollRect::SetHorizontalNormalizedPosition);
    if (m_VerticalScrollbar)
        m_VerticalScrollbar->onValueChanged().Add(this, &AdvancedScrollRect::SetVerticalNormalizedPosition);
}

void AdvancedScrollRect::RemoveScrollbarListeners() {
    if (m_HorizontalScrollbar)
        m_HorizontalScrollbar->onValueChanged().Remove(this,
                                                       &AdvancedScrollRect::SetHorizontalNormalizedPosition);
    if (m_VerticalScrollbar)
        m_VerticalScrollbar->onValueChanged().Remove(this,
                                                     &AdvancedScrollRect::SetVerticalNormalizedPosition);
}

// Resolves once and keeps the answer until SetDirtyCaching clears it; without a viewport the
// component's own rectangle serves.
Engine::Ref<Engine::RectTransform> AdvancedScrollRect::viewRect() {
    if (!m_ViewRect) m_ViewRect = m_Viewport;
    if (!m_ViewRect) m_ViewRect = rectTransform();
    return m_ViewRect;
}

// Without live content the component counts as inactive, which turns away drags, wheel input and
// dirty marks.
bool AdvancedScrollRect::IsActive() const {
    return UIBehaviour::IsActive() && m_Content.alive();
}

void AdvancedScrollRect::OnEnable() {
    AddScrollbarListeners();
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    SetDirty();
}

void AdvancedScrollRect::OnDisable() {
    Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    RemoveScrollbarListeners();
    // An interrupted drag must not carry on after re-enabling, and the cleared layout flag makes
    // the next position change wait for a fresh layout.
    m_Dragging = false;
    m_HasRebuiltLayout = false;
    core.tracker.Clear();
    m_Velocity = Vector2::zero();
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void AdvancedScrollRect::SetDirty() {
    if (!IsActive()) return;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void AdvancedScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    m_ViewRect = nullptr;
}

void AdvancedScrollRect::StopMovement() {
    m_Velocity = Vector2::zero();
}

// PreLayout refreshes the cached data; PostLayout measures the finished rectangles. Recording them
// as previous values keeps the next LateUpdate from reporting the layout itself as a scroll.
void AdvancedScrollRect::Rebuild(Engine::CanvasUpdate executing) {
    if (executing == Engine::CanvasUpdate::PreLayout) UpdateCachedData();
    if (executing == Engine::CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars(Vector2::zero());
        UpdatePrevData();
        m_HasRebuiltLayout = true;
    }
}

// Makes sure bounds are not taken from rectangles that have not been laid out. Inside a layout
// pass it does nothing, as forcing an update from there would re-enter the pass.
void AdvancedScrollRect::EnsureLayoutHasRebuilt() {
    if (!m_HasRebuiltLayout && !Engine::CanvasUpdateRegistry::IsRebuildingLayout())
        Engine::Canvas::ForceUpdateCanvases();
}

void AdvancedScrollRect::UpdateCachedData() {
    core.UpdateCachedData(rectTransform(), viewRect(), m_HorizontalScrollbar, m_VerticalScrollbar,
                          m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport,
                          m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport);
}

// Starts from the full range 0 to 1 on each call, so a modifier's narrowing lasts only while it is
// in the list. Apply must not read the normalised position, which calls back into this method. It
// runs before the measurement, when core still holds the previous bounds.
void AdvancedScrollRect::UpdateBounds() {
    minNormalizedPosition_ = Vector2(0, 0);
    maxNormalizedPosition_ = Vector2(1, 1);
    // A modifier may remove itself (a detach) while the list is walked.
    auto modifiers = limitModifiers;
    for (const auto& modifier : modifiers)
        modifier->Apply(*this);
    core.UpdateBounds(viewRect(), m_Content);
}

Vector2 AdvancedScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const Engine::Bounds& view = core.viewBounds;
    const Engine::Bounds& content = core.contentBounds;
    Engine::Vector3 hidden = content.size() - view.size();
    if (m_Horizontal) {
        float low = view.min().x - minNormalizedPosition_.x * hidden.x - (content.min().x + delta.x);
        // Left is tested before right and, further down, top before bottom, so those edges win.
        // The tolerance keeps rounding noise from counting as an overrun.
        if (low < -0.001f) {
            offset.x = low;
        } else {
            float high =
                view.max().x + (1 - maxNormalizedPosition_.x) * hidden.x - (content.max().x + delta.x);
            if (high > 0.001f) offset.x = high;
        }
    }
    if (m_Vertical) {
        float high = view.max().y + (1 - maxNormalizedPosition_.y) * hidden.y - (content.max().y + delta.y);
        if (high > 0.001f) {
            offset.y = high;
        } else {
            float low = view.min().y - minNormalizedPosition_.y * hidden.y - (content.min().y + delta.y);
            if (low < -0.001f) offset.y = low;
        }
    }
    return offset;
}

void AdvancedScrollRect::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    // A press drops the speed left by an earlier drag, so it cannot feed the next release.
    if (IsPrimary(eventData)) m_Velocity = Vector2::zero();
}

void AdvancedScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!IsPrimary(eventData) || !IsActive()) return;
    UpdateBounds();
    // The point where the drag begins (past the drag threshold), so the content does not jump by it.
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position(), eventData.pressEventCamera(), m_PointerStartLocalCursor))
        m_PointerStartLocalCursor = Vector2::zero();
    // OnDrag places the content from this start point plus the whole cursor travel, so per-event
    // rounding does not build up.
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void AdvancedScrollRect::OnDrag(Engine::PointerEventData& eventData) {
    if (!m_Dragging || !IsPrimary(eventData) || !IsActive()) return;
    Vector2 cursor;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position(), eventData.pressEventCamera(), cursor))
        return;
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (cursor - m_PointerStartLocalCursor);
    // Dragging 30 past the left end gives an offset of -30, which cancels the excess and leaves
    // the content at its limit. The elastic mode then subtracts RubberDelta of that offset to let
    // part of the overrun through.
    Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= Engine::ScrollViewCore::RubberDelta(offset.x, core.viewBounds.size().x);
        if (offset.y != 0)
            position.y -= Engine::ScrollViewCore::RubberDelta(offset.y, core.viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void AdvancedScrollRect::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!IsPrimary(eventData)) return;
    m_Dragging = false;
    if (m_Inertia) {
        auto options = Options();
        float speed = m_Velocity.magnitude();
        // No deceleration, or no content length on an axis, leaves that axis where it is.
        float time = options->averageDeceleration > 0 ? speed / options->averageDeceleration : 0;
        // Content moving right lowers the normalised position, hence the subtractions. At velocity
        // 600, averageDeceleration 300 and content width 2400, time is 2 and the target lies 2 *
        // 600 / 2400 = 0.5 lower.
        Vector2 target = normalizedPosition();
        Engine::Vector3 size = core.contentBounds.size();
        if (size.x != 0) target.x -= time * (m_Velocity.x / size.x);
        if (size.y != 0) target.y -= time * (m_Velocity.y / size.y);
        MoveToNormalizedPosition(target, options->anchorDynamic, time);
    } else if (m_MovementType != MovementType::Unrestricted) {
        // Writing the position back sends it through constraints and limits, which pulls
        // overstretched content in at once.
        SetNormalizedPosition(normalizedPosition());
    }
}

void AdvancedScrollRect::OnScroll(Engine::PointerEventData& eventData) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta();
    delta.y *= -1; // wheel down is positive, the UI's up is positive
    // With one axis enabled the stronger wheel direction drives it: on a vertical list (3, -1)
    // becomes (0, 3).
    if (m_Vertical && !m_Horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    if (m_MovementType == MovementType::Clamped)
        position += CalculateOffset(position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void AdvancedScrollRect::SetContentAnchoredPosition(Vector2 position) {
    Vector2 current = m_Content->anchoredPosition();
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position == current) return;
    m_Content->SetAnchoredPosition(position);
    UpdateBounds();
}

void AdvancedScrollRect::LateUpdate() {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Engine::Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!m_Dragging && isDuringAnchor) {
        anchorTime += dt;
        // A glide of duration 0 is at its end at once, also in a frame of delta 0.
        float t = fullAnchorTime > 0
                      ? Engine::Mathf::Clamp01(anchorDynamic.Evaluate(anchorTime / fullAnchorTime))
                      : 1;
        // Each frame interpolates from the fixed source, not from the last position: 0.2 to 0.8
        // with t 0.5 gives 0.5. StartAnchor has already constrained the target, so the per-axis
        // setter is enough.
        SetNormalizedPosition(anchorSource.x + (anchorTarget.x - anchorSource.x) * t, 0);
        SetNormalizedPosition(anchorSource.y + (anchorTarget.y - anchorSource.y) * t, 1);
        if (anchorTime >= fullAnchorTime) {
            // Cleared before the event, so a listener that starts another glide does not have it
            // cancelled here.
            isDuringAnchor = false;
            anchorFinished.Invoke();
        }
    }
    // A frame of delta 0 leaves the velocity as it was.
    if (m_Dragging && m_Inertia && dt > 0) {
        // Smooths the speed: at dt 0.02 the factor is 0.2, so from 0 a measured 500 gives 100;
        // from dt 0.1 up the new value replaces the old. It needs the last recorded m_PrevPosition
        // and so must precede UpdatePrevData.
        Vector2 newVelocity = (m_Content->anchoredPosition() - m_PrevPosition) / dt;
        m_Velocity += (newVelocity - m_Velocity) * Engine::Mathf::Clamp01(dt * 10);
    }
    if (!SameBounds(core.viewBounds, m_PrevViewBounds) ||
        !SameBounds(core.contentBounds, m_PrevContentBounds) ||
        m_Content->anchoredPosition() != m_PrevPosition) {
        UpdateScrollbars(offset);
        // The state is recorded after this event, so content moved by a listener counts as seen
        // and does not raise it again in the next frame.
        m_OnValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
}

void AdvancedScrollRect::UpdatePrevData() {
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2::zero();
    m_PrevViewBounds = core.viewBounds;
    m_PrevContentBounds = core.contentBounds;
}

void AdvancedScrollRect::UpdateScrollbars(const Vector2& offset) {
    core.UpdateScrollbars(m_HorizontalScrollbar, m_VerticalScrollbar, offset, [this](int axis) {
        return axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition();
    });
}

void AdvancedScrollRect::UpdateScrollbarVisibility() {
    Engine::ScrollViewCore::UpdateScrollbarVisibility(
        vScrollingNeeded(), m_Vertical, m_VerticalScrollbarVisibility == ScrollbarVisibility::Permanent,
        m_VerticalScrollbar);
    Engine::ScrollViewCore::UpdateScrollbarVisibility(
        hScrollingNeeded(), m_Horizontal, m_HorizontalScrollbarVisibility == ScrollbarVisibility::Permanent,
        m_HorizontalScrollbar);
}

Vector2 AdvancedScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

// Constraints and limits see the pair as a whole before the axes are written one by one.
void AdvancedScrollRect::SetNormalizedPosition(const Vector2& value) {
    Vector2 position = ConstraintPosition(value);
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float AdvancedScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    return core.NormalizedPosition(0);
}

float AdvancedScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    return core.NormalizedPosition(1);
}

// Bypasses the constraints and the permitted range, so the content can be placed beyond its ends.
void AdvancedScrollRect::SetNormalizedPositionWithoutConstraint(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void AdvancedScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Value 0 lines up the lower edges and 1 the upper ones. With a view of 0 to 100, content of 0
    // to 300 and value 0.25, hidden is 200, wantedMin is -50 and the content moves by -50. When
    // both are equally long, value has no effect.
    float hidden = core.contentBounds.size()[axis] - core.viewBounds.size()[axis];
    float wantedMin = core.viewBounds.min()[axis] - value * hidden;
    Vector2 anchored = m_Content->anchoredPosition();
    float next = anchored[axis] + wantedMin - core.contentBounds.min()[axis];
    // Differences up to 0.01 are left alone, which avoids needless writes and keeps the axis
    // velocity.
    if (std::fabs(anchored[axis] - next) > 0.01f) {
        anchored[axis] = next;
        m_Content->SetAnchoredPosition(anchored);
        m_Velocity[axis] = 0;
        UpdateBounds();
    }
}

// Each constraint gets the previous one's result, and clamping comes last so that the limits
// override them. The limits are those of the latest UpdateBounds.
Vector2 AdvancedScrollRect::ConstraintPosition(Vector2 position) {
    auto constraints = anchorConstraints;
    for (const auto& constraint : constraints)
        position = constraint->Apply(position);
    position.x = Engine::Mathf::Clamp(position.x, minNormalizedPosition_.x, maxNormalizedPosition_.x);
    position.y = Engine::Mathf::Clamp(position.y, minNormalizedPosition_.y, maxNormalizedPosition_.y);
    return position;
}

// Records the glide; the content first moves in LateUpdate, even at duration 0. Reading the source
// first also refreshes the limits that ConstraintPosition clamps to. A glide already running is
// replaced without anchorFinished. The start event comes last, when all fields are set.
void AdvancedScrollRect::StartAnchor(Vector2 target, const Engine::AnimationCurve& curve, float duration) {
    isDuringAnchor = true;
    anchorSource = normalizedPosition();
    anchorTarget = ConstraintPosition(target);
    fullAnchorTime = duration;
    if (fullAnchorTime < 0) fullAnchorTime = 0;
    anchorDynamic = curve;
    anchorTime = 0;
    anchorStarted.Invoke();
}

// Picks the duration from the distance: 0.5 at averageVelocity 0.5 takes 1 second, while at 0.1 it
// would take 5 and is cut to 2. Requests during a drag are ignored.
void AdvancedScrollRect::MoveToNormalizedPosition(Vector2 position) {
    if (m_Dragging) return;
    Vector2 current = normalizedPosition();
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    auto options = Options();
    Vector2 target = ConstraintPosition(position);
    float distance = Vector2::Distance(current, target);
    float duration = 0;
    if (distance > 0)
        duration = options->averageVelocity > 0 ? std::min(MaxAnchorTime, distance / options->averageVelocity)
                                                : MaxAnchorTime;
    // Passes the unconstrained position because StartAnchor constrains it itself; target just
    // measures the distance.
    StartAnchor(position, options->anchorDynamic, duration);
}

void AdvancedScrollRect::MoveToNormalizedPosition(Vector2 position, const Engine::AnimationCurve& curve,
                                                  float time) {
    // A negative time passes through here and becomes 0 in StartAnchor.
    StartAnchor(position, curve, std::min(MaxAnchorTime, time));
}

// Clearing the tracker releases the rectangle properties driven in the last pass; the cached data
// must be current before the viewport is sized.
void AdvancedScrollRect::SetLayoutHorizontal() {
    core.tracker.Clear();
    UpdateCachedData();
    core.ExpandViewport(this, viewRect(), m_Content,
                        m_HorizontalScrollbarSpacing, m_VerticalScrollbarSpacing);
}

// Layout calls this after the horizontal step, so the scrollbars are placed once the viewport has
// been sized, and the bounds are then measured again.
void AdvancedScrollRect::SetLayoutVertical() {
    core.LayoutScrollbars(this, m_HorizontalScrollbar, m_VerticalScrollbar,
                          m_HorizontalScrollbarSpacing, m_VerticalScrollbarSpacing);
    core.RefreshBounds(viewRect(), m_Content);
}

} // namespace ZEV::Layouts

// The stored fields of AdvancedScrollRect's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::AdvancedScrollRect, Engine::UIBehaviour, m_Content, m_Horizontal,
                             m_Vertical, m_MovementType, m_Elasticity, m_Inertia, m_DecelerationRate,
                             m_ScrollSensitivity, m_Viewport, m_HorizontalScrollbar, m_VerticalScrollbar,
                             m_HorizontalScrollbarVisibility, m_VerticalScrollbarVisibility,
                             m_HorizontalScrollbarSpacing, m_VerticalScrollbarSpacing)

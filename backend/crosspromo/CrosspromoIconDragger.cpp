/*
 * Moves the icon by its anchors, which are fractions of the screen, and tells a tap from a drag by
 * how long the press has lasted. OnPointerDown and OnPointerUp only record state and drive the
 * animator; the movement itself happens in OnGUI, which steers towards destPercentPos or
 * basePercentPos. A tap goes on to ClickLater, which waits and then calls onClick.
 */
#include "backend/crosspromo/CrosspromoIconDragger.h"

#include "backend/crosspromo/UIUtils.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"

namespace ZevCommon::Crosspromo {

namespace {
float Now() { return Engine::Time::realtimeSinceStartup(); }

// The dragger is taken by value because the task outlives the call that started it, and it is
// tested again after the wait.
Engine::Task<> ClickLater(Engine::Ref<CrosspromoIconDragger> dragger, float delay) {
    auto wait = Engine::Delay(delay, Engine::DelayType::Realtime);
    co_await wait;
    if (dragger && dragger->onClick) {
        auto onClick = dragger->onClick; // the click may destroy the icon and this dragger with it
        onClick();
    }
}
} // namespace

void CrosspromoIconDragger::Start() { SetUp(); }

void CrosspromoIconDragger::SetUp() {
    // Runs once only: if a press came first, a second run from Start would clear that press and
    // take a half-dragged position as the icon's home.
    if (setUp_) return;
    setUp_ = true;
    rect = rectTransform();
    basePercentPos = rect ? rect->anchorMin() : Engine::Vector2();
    destPercentPos = basePercentPos;
    animation = GetComponentInChildren<Engine::Animator>(true);
    pointerDown = false;
    treatLikeAClick = false;
    fingerId = -1;
}

Engine::Vector2 CrosspromoIconDragger::PointerPercentPos(int pointerId) const {
    if (auto touch = Engine::Input::GetTouchPosition(pointerId))
        return Engine::Vector2(touch->x / static_cast<float>(Engine::Screen::width()),
                               touch->y / static_cast<float>(Engine::Screen::height()));
    // With no such touch, the icon's own anchor makes it hold its place instead of jumping.
    return rect->anchorMin();
}

void CrosspromoIconDragger::OnPointerDown(Engine::PointerEventData& eventData) {
    SetUp(); // a press may come before the first Start
    if (!rect || rect->childCount() == 0) return;
    const Engine::Vector2 pos = PointerPercentPos(eventData.pointerId());
    auto tapArea = rect->GetChild(0)->GetComponent<Engine::RectTransform>();
    if (!tapArea) return;
    const auto corners = UIUtils::GetScreenCorners(tapArea);
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Corner 0 gives the left and bottom edges, corners 0 and 3 the width, and corners 3 and 2 the
    // height, all divided by the screen size to compare with pos.
    const float left = corners[0].x / width;
    const float bottom = corners[0].y / height;
    const float right = left + (corners[3].x - corners[0].x) / width;
    const float top = bottom + (corners[2].y - corners[3].y) / height;
    if (pos.x < left || pos.x > right || pos.y < bottom || pos.y > top) return;

    pointerDown = true;
    fingerId = eventData.pointerId();
    downTime = lastUpdateTime = Now();
    if (animation) animation->SetBool("hold", true);
    treatLikeAClick = true;
    destPercentPos = rect->anchorMin();
}

void CrosspromoIconDragger::OnGUI() {
    if (!rect) return;
    const float now = Now();
    if (pointerDown) {
        // Recomputed on each pass while held: for a press at 10.0 s it is true at 10.2 s and false
        // at 10.3 s. OnPointerUp uses the last value set here.
        treatLikeAClick = now < downTime + MOVE_AFTER_DURATION;
        destPercentPos = PointerPercentPos(fingerId);
    }
    if (pointerDown || now < upTime + RETURN_AFTER_DURATION)
        MoveTowards(destPercentPos, SMOOTH_MOVE_FACTOR);
    else
        MoveTowards(basePercentPos, SMOOTH_RETURN_FACTOR);
}

void CrosspromoIconDragger::MoveTowards(const Engine::Vector2& target, float factor) {
    const float now = Now();
    if (now - lastUpdateTime <= MOVE_UPDATE_INTERVALS) return;
    lastUpdateTime = now;
    const Engine::Vector2 anchor = rect->anchorMin();
    // Each step covers a fixed share of the remaining distance, so the icon slows down as it
    // arrives: from 0.2 towards 0.6 with factor 0.15 it moves to 0.26, then to 0.311.
    const Engine::Vector2 moved = anchor + (target - anchor) * factor;
    rect->SetAnchorMin(moved);
    rect->SetAnchorMax(moved);
}

void CrosspromoIconDragger::OnPointerUp(Engine::PointerEventData&) {
    // Ignores the release of a press that OnPointerDown turned down, for instance one outside the
    // tap area.
    if (!pointerDown) return;
    pointerDown = false;
    fingerId = -1;
    upTime = Now();
    if (treatLikeAClick) {
        if (animation) animation->SetTrigger("open");
        ClickLater(Engine::Ref<CrosspromoIconDragger>(this), CLICK_CALLBACK_DELAY).Forget();
    } else if (animation) {
        animation->SetBool("hold", false);
    }
}

} // namespace ZevCommon::Crosspromo

// The stored fields of CrosspromoIconDragger's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZevCommon::Crosspromo::CrosspromoIconDragger, Engine::Behaviour)

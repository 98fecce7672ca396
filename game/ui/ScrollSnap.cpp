/*
 * Drives the carousel as a small state machine over the scroll view's content position. A drag, or
 * AddVelocity with a reset, clears isItemSelected; SelectAndSnap then waits for the movement to
 * end, picks the nearest item and hands it to GoToItem, which records the start position and sets
 * snapTime to 0. Later frames move the content until the snap ends and snapTime returns to
 * NotSnapping. Initialize must run before Setup, and Setup before the per-frame steps, which use
 * the scroll view and the item list without checking them.
 */
#include "game/ui/ScrollSnap.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Tarsk::Views {

using Engine::Ref;
using Engine::RectTransform;
using Engine::Vector2;

namespace {
// snapTime between snaps (its first value, too).
constexpr float NotSnapping = std::numeric_limits<float>::max();
} // namespace

// Empty until Initialize has found a scroll view.
Ref<RectTransform> ScrollSnap::content() const {
    return scrollRect ? scrollRect->content() : Ref<RectTransform>();
}

Ref<RectTransform> ScrollSnap::viewport() const {
    return scrollRect ? scrollRect->viewRect() : Ref<RectTransform>();
}

int ScrollSnap::childCount() const {
    Ref<RectTransform> c = content();
    return c ? c->childCount() : 0;
}

void ScrollSnap::Awake() {
    Initialize();
}

// SetupComplete comes after a first full frame, so its listeners find the items placed, scaled and
// ordered.
void ScrollSnap::Start() {
    Setup();
    FrameStep();
    SetupComplete.Invoke();
}

void ScrollSnap::Update() {
    FrameStep();
}

void ScrollSnap::Initialize() {
    scrollRect = GetComponent<Engine::ScrollRect>();
    itemGraphics.clear();
    if (Ref<RectTransform> c = content()) {
        // Keyed by child index, the same number Setup gives the item. Both must see the same child
        // order, or ApplyTransitionEffects would fade another item's graphics.
        for (int i = 0; i < c->childCount(); ++i)
            itemGraphics[i] = c->GetChild(i)->GetComponentsInChildren<Engine::Graphic>(true);
    }
    isInitialized = true;
}

void ScrollSnap::Setup() {
    // The user can scroll only along the movement plane; None locks both axes.
    scrollRect->SetHorizontal(isHorizontal());
    scrollRect->SetVertical(isVertical());
    Ref<RectTransform> c = content();
    itemRectTransforms.clear();
    itemObjects.clear();
    for (int i = 0; i < c->childCount(); ++i) {
        Ref<RectTransform> item = c->GetChild(i).Cast<RectTransform>();
        // An empty reference is stored too, so that list positions keep matching the child
        // indices.
        itemRectTransforms.push_back(item);
        itemObjects.push_back(item ? item->sceneObject() : Ref<Engine::SceneObject>());
    }
    // Must come before contentLength is read, because LayOut sets the content's size.
    if (autoLayout) LayOut();
    if (infiniteScroll) {
        scrollRect->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        contentLength = isHorizontal() ? c->rect().width() : c->rect().height();
        // Forced, because the velocity is still zero and an ordinary wrap would do nothing.
        Wrap(true);
    }
    const Engine::Rect view = viewport()->rect();
    // Half the view along the movement axis. GetTargetPosition reads it, so it has to be set
    // before the starting item is centred.
    itemOffset = Vector2(isHorizontal() ? view.width() / 2 : 0, isVertical() ? view.height() / 2 : 0);
    const int count = static_cast<int>(itemRectTransforms.size());
    // With startingItem 2 and two children this gives 1. With no child it gives 0, and the count
    // check below keeps GetTargetPosition from indexing an empty list.
    const int centred = std::max(0, std::min(startingItem, count - 1));
    if (count > 0) c->SetAnchoredPosition(GetTargetPosition(centred));
    // Taken after centring, so the jump to the starting item is not measured as velocity in the
    // first frame.
    previousContentAnchoredPosition = c->anchoredPosition();
    isSetup = true;
    currentItem = targetItem = nearestItem = centred;
}

// Walks the items with a running edge (left or top) and then sizes the content to fit. The spacing
// comes before each item: with no padding, spacing 10 and two items 100 wide with pivot 0.5, the
// positions are 60 and 170, and the content becomes 220 wide.
void ScrollSnap::LayOut() {
    Ref<RectTransform> c = content();
    const Engine::Rect view = viewport()->rect();
    // Relative padding is a fraction of the view: 0.1 in a view 400 wide is 40 units.
    const float widthScale = relativePadding ? view.width() : 1;
    const float heightScale = relativePadding ? view.height() : 1;
    float left = padding.left * widthScale;
    float top = padding.top * heightScale;
    float largestX = 0, largestY = 0;
    for (const Ref<RectTransform>& item : itemRectTransforms) {
        // An inactive item takes no room in the row but keeps its index.
        if (!item || !item->sceneObject()->activeSelf()) continue;
        Vector2 itemSize = size;
        if (sizeType == SizeType::Default) {
            itemSize = item->rect().size();
            // Each item keeps its own size in this mode, and the field is left holding the last
            // one measured.
            size = itemSize;
        }
        item->SetAnchorMin(anchorMin);
        item->SetAnchorMax(anchorMax);
        item->SetPivot(pivot);
        item->SetSizeDelta(itemSize);
        Vector2 position = item->anchoredPosition();
        if (isHorizontal())
            position.x = left + itemSize.x * pivot.x + spacing;
        else if (isVertical())
            position.y = top + itemSize.y * pivot.y + spacing;
        item->SetAnchoredPosition(position);
        largestX = std::max(largestX, itemSize.x);
        largestY = std::max(largestY, itemSize.y);
        if (isHorizontal())
            left += itemSize.x + spacing;
        else if (isVertical())
            top += itemSize.y + spacing;
    }
    // The running edge gives the length along the movement axis, the largest item the extent
    // across it.
    Vector2 extent(largestX, largestY);
    if (isHorizontal())
        extent = Vector2(left, largestY);
    else if (isVertical())
        extent = Vector2(largestX, top);
    // Anchoring the content at the start of the axis makes its position count from the view's
    // edge, which is what the half-view itemOffset in GetTargetPosition relies on.
    const Vector2 anchor(isHorizontal() ? 0.0f : 0.5f, isVertical() ? 0.0f : 0.5f);
    c->SetAnchorMin(anchor);
    c->SetAnchorMax(anchor);
    c->SetPivot(anchor);
    c->SetSizeDelta(extent + Vector2(padding.right * widthScale, padding.bottom * heightScale));
}

void ScrollSnap::FrameStep() {
    const float deltaTime = Engine::Time::deltaTime();
    SelectAndSnap(deltaTime);
    // Uses the velocity measured at the end of the previous frame, since this frame's is computed
    // only below.
    Wrap(false);
    ApplyTransitionEffects();
    ApplyDrawingOrder();
    const Vector2 position = content()->anchoredPosition();
    // A frame without time keeps the last velocity (no infinite or NaN speed).
    if (deltaTime > 0) velocity = (position - previousContentAnchoredPosition) / deltaTime;
    previousContentAnchoredPosition = position;
}

// Without a selection this looks for an item to snap to; with one it advances the snap. A new snap
// therefore starts moving on the frame after it was chosen.
void ScrollSnap::SelectAndSnap(float deltaTime) {
    if (!isItemSelected) {
        if (isDragging) return;
        // A negative threshold, the default, skips the speed test, so an item is chosen as soon as
        // the drag is over.
        if (snappingSpeedThreshold >= 0 && scrollRect->velocity().magnitude() > snappingSpeedThreshold) return;
        nearestItem = GetNearestItem();
        GoToItem(nearestItem);
        return;
    }
    // The snap time stands still while the pointer is held, so the snap resumes from where it
    // paused.
    if (isDragging || isPointerDown || animationRoutine.running()) return;
    // Between snaps the time stands at NotSnapping, so a snap of no duration still runs once.
    if (snapTime == NotSnapping) return;
    snapTime += deltaTime;
    const float progress = snapDuration > 0 ? Engine::Mathf::Clamp01(snapTime / snapDuration) : 1.0f;
    // The target is computed anew each frame because Wrap may have moved the item by a content
    // length. The motion is linear: 0.05 seconds into a 0.25 second snap covers a fifth of the
    // way.
    content()->SetAnchoredPosition(originPosition + (GetTargetPosition(targetItem) - originPosition) * progress);
    if (snapTime >= snapDuration) {
        // The state is settled before the event, so a listener that calls GoToItem starts a new
        // snap that is not cancelled here.
        snapTime = NotSnapping;
        currentItem = targetItem;
        ItemChanged.Invoke(targetItem);
    }
}

float ScrollSnap::AlongAxis(const Vector2& value) const {
    if (isHorizontal()) return value.x;
    if (isVertical()) return value.y;
    return 0;
}

// Moves the items, not the content, so that each stays within half a content length of the view's
// centre. With a length of 600, an item at 350 moves to -250. An item shifts by at most one length
// per call.
void ScrollSnap::Wrap(bool force) {
    if (!infiniteScroll || movementPlane == MovementPlane::None) return;
    if (!force && velocity == Vector2::zero()) return;
    const float half = contentLength / 2;
    for (int i = 0; i < static_cast<int>(itemRectTransforms.size()); ++i) {
        const Ref<RectTransform>& item = itemRectTransforms[static_cast<std::size_t>(i)];
        if (!item) continue;
        const float displacement = AlongAxis(GetDisplacementFromCenter(i));
        float shift = 0;
        if (displacement > half)
            shift = -contentLength;
        else if (displacement < -half)
            shift = contentLength;
        if (shift == 0) continue;
        Vector2 position = item->anchoredPosition();
        if (isHorizontal())
            position.x += shift;
        else
            position.y += shift;
        item->SetAnchoredPosition(position);
    }
}

void ScrollSnap::ApplyTransitionEffects() {
    if (!useScaleXFunction && !useScaleYFunction && !useAlphaFunction) return;
    const Engine::Rect view = viewport()->rect();
    const float halfLength = (isHorizontal() ? view.width() : view.height()) / 2;
    for (int i = 0; i < static_cast<int>(itemRectTransforms.size()); ++i) {
        const Ref<RectTransform>& item = itemRectTransforms[static_cast<std::size_t>(i)];
        if (!item) continue;
        // The signed distance from the centre in half views: an item 100 units right of the centre
        // of a view 400 wide gets 0.5, and one centred on the right edge gets 1.
        const float t = movementPlane == MovementPlane::None || halfLength == 0
                            ? 0.0f
                            : AlongAxis(GetDisplacementFromCenter(i)) / halfLength;
        if (useScaleXFunction || useScaleYFunction) {
            Engine::Vector3 scale = item->localScale();
            if (useScaleXFunction) scale.x = scaleXFunction.Evaluate(t);
            if (useScaleYFunction) scale.y = scaleYFunction.Evaluate(t);
            // The z scale stays: a zero would make the item's transform singular.
            item->SetLocalScale(scale);
        }
        if (useAlphaFunction) {
            auto found = itemGraphics.find(i);
            // A child that was not there when Initialize ran has no graphics recorded.
            if (found == itemGraphics.end()) continue;
            const float alpha = alphaFunction.Evaluate(t);
            for (const Ref<Engine::Graphic>& graphic : found->second) {
                if (!graphic) continue;
                Engine::Color color = graphic->color();
                color.a = alpha;
                graphic->SetColor(color);
            }
        }
    }
}

// Hands out sibling places from the last downwards, nearest item first, then its neighbours by
// distance, the lower index first. With five items and item 1 nearest, items 1, 0, 2, 3, 4 get
// places 4, 3, 2, 1, 0. The item list itself is not reordered, so the indices stay valid.
void ScrollSnap::ApplyDrawingOrder() {
    const int count = static_cast<int>(itemRectTransforms.size());
    if (count == 0) return;
    const int nearest = GetNearestItem();
    int place = count - 1;
    const auto put = [&](int index) {
        const Ref<RectTransform>& item = itemRectTransforms[static_cast<std::size_t>(index)];
        if (item) item->SetSiblingIndex(place);
        // An empty slot uses up its place too.
        --place;
    };
    put(nearest);
    for (int distance = 1; distance < count; ++distance) {
        if (nearest - distance >= 0) put(nearest - distance);
        if (nearest + distance < count) put(nearest + distance);
    }
}

// ItemSelected marks the start of a snap and ItemChanged its end. The index is not checked here;
// one outside the list makes GetTargetPosition throw.
void ScrollSnap::GoToItem(int itemIndex) {
    if (!isSetup) {
        startingItem = itemIndex;
        return;
    }
    if (itemIndex == currentItem) return;
    targetItem = itemIndex;
    isItemSelected = true;
    ItemSelected.Invoke(itemIndex);
    snapTime = 0;
    originPosition = content()->anchoredPosition();
    // Inertia would keep pushing the content while the snap moves it; OnBeginDrag turns it back
    // on.
    if (hardSnap) scrollRect->SetInertia(false);
}

void ScrollSnap::AddVelocity(const Vector2& added, bool resetSelection) {
    scrollRect->SetVelocity(scrollRect->velocity() + added);
    // Without a selection, SelectAndSnap picks a new item once the speed allows it.
    if (resetSelection) isItemSelected = false;
}

void ScrollSnap::Animate(int itemIndex, int loopCount, float duration) {
    if (!isInitialized || !isSetup) {
        std::string message = "Can't animate isInitialized:";
        message += isInitialized ? "True" : "False";
        message += " isSetup:";
        message += isSetup ? "True" : "False";
        Engine::Debug::LogWarning(message);
        return;
    }
    // Two spins at once would both write the content's position.
    if (animationRoutine.running()) StopRoutine(animationRoutine);
    animationRoutine = {};
    GoToItem(itemIndex);
    animationRoutine = StartRoutine(Spin(loopCount, duration));
}

Engine::Routine ScrollSnap::Spin(int loopCount, float duration) {
    Ref<RectTransform> c = content();
    Vector2 target = GetTargetPosition(targetItem);
    // Each loop adds one content length: a target of 30 with three loops of 600 becomes 1830. With
    // infinite scrolling the items wrap by the same length, so the chosen item still ends up
    // centred.
    if (isHorizontal())
        target.x += c->rect().width() * static_cast<float>(loopCount);
    else if (isVertical())
        target.y += c->rect().height() * static_cast<float>(loopCount);
    const Vector2 origin = c->anchoredPosition();
    float elapsed = 0;
    // A duration of 0 or less skips the loop, which also avoids dividing by zero.
    while (elapsed < duration) {
        c->SetAnchoredPosition(origin + (target - origin) * Engine::Mathf::Clamp01(elapsed / duration));
        co_yield Engine::Routine::EndOfFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The loop ends before the fraction reaches 1, so the exact position is set here.
    c->SetAnchoredPosition(target);
    // The spin stood in for the snap its GoToItem started.
    snapTime = NotSnapping;
    // A spin that returns to the current item raises no event.
    if (currentItem != targetItem) {
        currentItem = targetItem;
        ItemChanged.Invoke(targetItem);
    }
}

// The content position that centres the item, leaving the other axis as it is. In a view 400 wide,
// an item at 170 needs the content at 200 - 170 = 30.
Vector2 ScrollSnap::GetTargetPosition(int itemIndex) const {
    const Vector2 item = itemRectTransforms.at(static_cast<std::size_t>(itemIndex))->anchoredPosition();
    const Vector2 position = content()->anchoredPosition();
    if (isVertical()) return Vector2(position.x, itemOffset.y - item.y);
    if (isHorizontal()) return Vector2(itemOffset.x - item.x, position.y);
    return itemOffset - item;
}

Vector2 ScrollSnap::GetDisplacementFromCenter(int index) const {
    const Ref<RectTransform> c = content();
    const Engine::Rect view = viewport()->rect();
    const Vector2 anchor = c->anchorMin();
    // The item's place in the view, less the way from the content's anchor to the view's centre.
    // For a view 400 wide and anchor 0, an item at 170 with the content at 30 gives 170 + 30 - 200
    // = 0, which is centred.
    return itemRectTransforms.at(static_cast<std::size_t>(index))->anchoredPosition() + c->anchoredPosition() -
           Vector2(view.width() * (0.5f - anchor.x), view.height() * (0.5f - anchor.y));
}

// Only returns the index; the caller decides whether to store it in nearestItem.
int ScrollSnap::GetNearestItem() {
    float best = std::numeric_limits<float>::max();
    int nearest = nearestItem;
    for (int i = 0; i < static_cast<int>(itemRectTransforms.size()); ++i) {
        if (!itemRectTransforms[static_cast<std::size_t>(i)]) continue;
        const float distance = GetDisplacementFromCenter(i).magnitude();
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void ScrollSnap::OnBeginDrag(Engine::PointerEventData&) {
    if (hardSnap) scrollRect->SetInertia(true);
    isDragging = true;
    // Abandons a running snap without raising ItemChanged for it.
    isItemSelected = false;
}

// isDragging covers the whole drag, so the moves in between need no work.
void ScrollSnap::OnDrag(Engine::PointerEventData&) {}

void ScrollSnap::OnEndDrag(Engine::PointerEventData&) {
    isDragging = false;
}

void ScrollSnap::OnPointerDown(Engine::PointerEventData&) {
    // Holds a running snap still until the pointer is released.
    isPointerDown = true;
}

void ScrollSnap::OnPointerUp(Engine::PointerEventData&) {
    isPointerDown = false;
}

} // namespace Tarsk::Views

// The stored fields of ScrollSnap's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ScrollSnap, Engine::UIBehaviour, startingItem, movementPlane, sizeType,
                             size, pivot, anchorMin, anchorMax, padding, relativePadding, spacing, autoLayout,
                             infiniteScroll, snappingSpeedThreshold, snapDuration, hardSnap, useScaleXFunction,
                             scaleXFunction, useScaleYFunction, scaleYFunction, useAlphaFunction, alphaFunction)

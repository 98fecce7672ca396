/*
 * Turns queued pointer and submit input into handler calls on scene objects. The Inject methods
 * append to queue_, and ProcessInjectedInput drains the queue of the current system through
 * Process. For pointer input, Process refreshes the pointer's stored PointerEventData with a new
 * raycast, then runs the enter/exit, press, drag, release or scroll step on it. That data stays in
 * pointers_ between events, so the steps build on each other: Press picks the pressed and dragged
 * objects, Drag may cancel the press, and Release reads and clears both. Handlers get the same
 * data object by reference and can change it.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/input/Pointer.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// Kept in the order of enabling, since current() takes the last entry.
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// Two presses of one object within this many seconds count as a double click.
constexpr float kClickInterval = 0.3f;

// The object first, then its ancestors up to the root; empty for an empty reference.
std::vector<Ref<SceneObject>> Chain(const Ref<SceneObject>& object) {
    std::vector<Ref<SceneObject>> chain;
    for (Ref<Transform> t = object ? object->transform() : Ref<Transform>(); t; t = t->parent())
        chain.push_back(t->sceneObject());
    return chain;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

} // namespace

// Drops dead references before looking at the back, so a destroyed system cannot hide a living one
// enabled earlier.
Ref<EventSystem> EventSystem::current() {
    auto& systems = EnabledSystems();
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s.alive(); });
    return systems.empty() ? Ref<EventSystem>() : systems.back();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(Ref<EventSystem>(this));
}

// Forgets pointers without sending pointer up, exit or end-drag; the selection is kept. Enabling
// again appends the system at the end, which makes it the current one.
void EventSystem::OnDisable() {
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& s) { return !s.alive() || s.identity() == this; });
    queue_.clear();
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(const Ref<SceneObject>& selected) {
    BaseEventData eventData{Ref<EventSystem>(this)};
    SetSelectedGameObject(selected, eventData);
}

void EventSystem::SetSelectedGameObject(const Ref<SceneObject>& selected, BaseEventData& eventData) {
    if (selected_ == selected && selected_.alive() == selected.alive()) return;
    // The copy is needed because selected_ changes before the handlers run: OnDeselect already
    // sees the new object as the current selection.
    Ref<SceneObject> old = selected_;
    selected_ = selected;
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
    ExecuteEvents::Execute<ISelectHandler>(selected_, [&](ISelectHandler& h) { h.OnSelect(eventData); });
}

void EventSystem::InjectSubmit() {
    detail::UiRuntime::Get();
    queue_.push_back({Kind::Submit, {}, 0, InputButton::Left, {}});
}

// Pointer samples also feed the input facet's pointer devices and legacy queries, so every reader of
// the pointer sees the same samples.
void EventSystem::InjectPointerDown(const Vector2& position, int pointerId, InputButton button) {
    detail::UiRuntime::Get();
    queue_.push_back({Kind::Down, position, pointerId, button, {}});
    PointerInput::InjectDown(position, pointerId, static_cast<int>(button));
}

// Left only fills the field here and in the release: Process stores a button on a press alone, so
// later handlers still see the button that was pressed.
void EventSystem::InjectPointerMove(const Vector2& position, int pointerId) {
    queue_.push_back({Kind::Move, position, pointerId, InputButton::Left, {}});
    PointerInput::InjectMove(position, pointerId);
}

void EventSystem::InjectPointerUp(const Vector2& position, int pointerId) {
    queue_.push_back({Kind::Up, position, pointerId, InputButton::Left, {}});
    PointerInput::InjectUp(position, pointerId);
}

// Scrolls use pointer id 0, so they also update that pointer's position and hover state.
void EventSystem::InjectScroll(const Vector2& position, const Vector2& scrollDelta) {
    detail::UiRuntime::Get();
    queue_.push_back({Kind::Scroll, position, 0, InputButton::Left, scrollDelta});
    PointerInput::InjectScroll(position, scrollDelta);
}

void EventSystem::InjectClick(const Vector2& position, int pointerId) {
    InjectPointerDown(position, pointerId);
    InjectPointerUp(position, pointerId);
}

void EventSystem::InjectDrag(const Vector2& from, const Vector2& to, int steps, int pointerId) {
    InjectPointerDown(from, pointerId);
    // The cast to float keeps the fraction. From (0, 0) to (40, 0) in 4 steps the moves land at x
    // = 10, 20, 30 and 40, and the release at 40 adds no movement. With steps at 0 there are no
    // moves, and the release itself carries the whole distance.
    for (int i = 1; i <= steps; ++i)
        InjectPointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    InjectPointerUp(to, pointerId);
}

// Only the current system's queue is handled; input queued on another system waits until that one
// is current, or is lost when it is disabled.
void EventSystem::ProcessInjectedInput() {
    Ref<EventSystem> system = current();
    if (!system) return;
    // Events injected by handlers wait for the next frame.
    std::deque<Injected> queue = std::move(system->queue_);
    // A moved-from deque has unspecified contents, so it is emptied explicitly before handlers can
    // add to it.
    system->queue_.clear();
    for (const auto& input : queue) {
        // A handler may destroy the system; the rest of the batch is then dropped.
        if (!system) return;
        system->Process(input);
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    for (const auto& raycaster : Object::FindObjectsOfType<GraphicRaycaster>())
        if (raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, results);
    // A sortingOrder of 5 comes before 2 whatever the depth or distance. Depth decides only
    // between hits seen through the same camera; otherwise the nearer hit wins. The stable sort
    // leaves ties in the order they were collected.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.eventCamera == b.eventCamera && a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
    return results;
}

// Answers from the last processed event, not from input still queued. An unknown id gives false
// and creates no entry.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerEnter().alive();
}

EventSystem::PointerState& EventSystem::Pointer(int id) {
    auto [it, added] = pointers_.try_emplace(id, PointerState{PointerEventData(Ref<EventSystem>(this)), false});
    // The id is set only on a new entry; an existing one keeps its press, drag and hover state.
    if (added) it->second.data.SetPointerId(id);
    return it->second;
}

// The order matters: the delta needs the old position, and RaycastAll reads the new one. Moving
// from (10, 10) to (16, 18) gives a delta of (6, 8). Reset clears the used flag left by the
// previous event, and without a hit an empty result replaces the old one.
void EventSystem::UpdatePointer(PointerEventData& data, const Vector2& position) {
    data.Reset();
    data.SetDelta(position - data.position());
    data.SetPosition(position);
    auto hits = RaycastAll(data);
    data.SetPointerCurrentRaycast(hits.empty() ? RaycastResult() : hits.front());
}

void EventSystem::Process(const Injected& input) {
    // Submit has no position, so it is handled before any pointer entry is looked up or created.
    if (input.kind == Kind::Submit) {
        BaseEventData eventData{Ref<EventSystem>(this)};
        ExecuteEvents::Execute<ISubmitHandler>(selected_, [&](ISubmitHandler& h) { h.OnSubmit(eventData); });
        return;
    }
    PointerState& state = Pointer(input.pointerId);
    PointerEventData& data = state.data;
    UpdatePointer(data, input.position);
    Ref<SceneObject> over = data.pointerCurrentRaycast().gameObject;
    switch (input.kind) {
    case Kind::Down:
        // The position and raycast are already those of the new press, so the old press can click
        // only if the new hit leads to the same click handler. The button is stored afterwards, so
        // this release still reports the old one.
        if (state.down) Release(data); // a press without its release ends the old one first
        data.SetButton(input.button);
        // The jump from the last known position to the press point is not a movement by the user's
        // drag, so handlers of the press see a delta of zero.
        data.SetDelta(Vector2::zero());
        HandleEnterExit(data, over);
        state.down = true;
        Press(data);
        break;
    case Kind::Move:
        HandleEnterExit(data, over);
        if (state.down) Drag(data);
        break;
    case Kind::Up:
        if (state.down) {
            // A release may arrive at a new point without a move before it; the drag catches up
            // first, so that it can still begin or reach the final position.
            if (data.delta().sqrMagnitude() > 0) Drag(data);
            state.down = false;
            Release(data);
        }
        HandleEnterExit(data, data.pointerCurrentRaycast().gameObject);
        break;
    case Kind::Scroll:
        HandleEnterExit(data, over);
        Scroll(data, input.scrollDelta);
        break;
    case Kind::Submit:
        break;
    }
}

// Common ancestors get neither event. Going from C in A/B/C to D in A/D, exit goes to C and then
// B, enter goes to D, and A hears nothing. Exits run from the inside out while pointerEnter still
// names the old object; enters run from the outside in with the new one.
void EventSystem::HandleEnterExit(PointerEventData& data, const Ref<SceneObject>& newEnter) {
    Ref<SceneObject> oldEnter = data.pointerEnter();
    if (oldEnter == newEnter && oldEnter.alive() == newEnter.alive()) return;
    auto oldChain = Chain(oldEnter);
    auto newChain = Chain(newEnter);
    for (const auto& object : oldChain)
        if (!Contains(newChain, object))
            ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.SetPointerEnter(newEnter);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!Contains(oldChain, *it))
            ExecuteEvents::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerEventData& data) {
    Ref<SceneObject> over = data.pointerCurrentRaycast().gameObject;
    data.SetEligibleForClick(true);
    data.SetDragging(false);
    // Restored on each press because a potential-drag handler may have cleared it during an
    // earlier one.
    data.SetUseDragThreshold(true);
    data.SetPressPosition(data.position());
    data.SetPointerPressRaycast(data.pointerCurrentRaycast());

    // Compares the nearest select handler, so pressing a child of the selected object keeps the
    // selection. This step only clears; selecting the new object is left to the handlers.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_) SetSelectedGameObject({}, data);

    Ref<SceneObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    float now = Time::unscaledTime();
    if (pressed && pressed == data.pointerPress() && now - data.clickTime() < kClickInterval)
        data.SetClickCount(data.clickCount() + 1);
    else
        data.SetClickCount(1);
    data.SetClickTime(now);

    data.SetPointerPress(pressed);
    data.SetRawPointerPress(over);
    // Chosen at press time, so the drag stays with this object wherever the pointer goes. It must
    // be stored before the potential-drag call, which is addressed to it.
    data.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag()) return;
    float threshold = static_cast<float>(pixelDragThreshold_);
    // Squared lengths avoid a square root. With a threshold of 10, an offset of (6, 8) gives 100
    // and starts the drag, while (6, 7) gives 85 and does not. OnBeginDrag runs before dragging is
    // set, and the first OnDrag follows in the same call.
    if (!data.dragging() &&
        (!data.useDragThreshold() || (data.pressPosition() - data.position()).sqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.SetDragging(true);
    }
    if (!data.dragging()) return;
    // An object that is both pressed and dragged keeps its press and can still be clicked on
    // release. Otherwise the press ends here; later drags find it empty and send no second pointer
    // up.
    if (data.pointerPress() != data.pointerDrag()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.SetEligibleForClick(false);
        data.SetPointerPress({});
        data.SetRawPointerPress({});
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Runs pointer up, click, drop and end-drag in that order. OnDrop still sees the pressed object,
// while OnEndDrag sees it cleared but can still read pointerDrag and dragging.
void EventSystem::Release(PointerEventData& data) {
    Ref<SceneObject> over = data.pointerCurrentRaycast().gameObject;
    Ref<SceneObject> pressed = data.pointerPress();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Ref<SceneObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (pressed && pressed == clickHandler && data.eligibleForClick())
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    bool dragged = data.pointerDrag() && data.dragging();
    if (dragged)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    data.SetEligibleForClick(false);
    data.SetPointerPress({});
    data.SetRawPointerPress({});
    if (dragged)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.SetDragging(false);
    data.SetPointerDrag({});
}

void EventSystem::Scroll(PointerEventData& data, const Vector2& delta) {
    data.SetScrollDelta(delta);
    Ref<SceneObject> over = data.pointerCurrentRaycast().gameObject;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
    // The wheel delta belongs to this one event; left in place, it would show up in the pointer's
    // next move.
    data.SetScrollDelta(Vector2::zero());
}

} // namespace Engine

// The stored fields of EventSystem's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::EventSystem, UIBehaviour, pixelDragThreshold_)

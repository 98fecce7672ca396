/*
 * Detects a long press: pointer down records the position and starts a timed wait, and the event
 * fires only if the pointer is still held and has hardly moved when the time is up. A new press or
 * the tooltip's destruction cancels the wait.
 */
#include "game/ui/Tooltip.h"

#include "engine/input/Pointer.h"
#include "engine/tasks/Waits.h"

namespace Tarsk::Views {

void Tooltip::OnPointerDown(Engine::PointerEventData&) {
    // A second press ends the first wait, so one press cannot fire with the origin of another.
    if (pointerExitOrUpCancellation) {
        pointerExitOrUpCancellation->Cancel();
        pointerExitOrUpCancellation.reset();
    }
    pointerExitOrUpCancellation = std::make_unique<Engine::CancellationTokenSource>();
    origin = PointerPosition();
    WaitForLongPress(Engine::Ref<Tooltip>(this), holdDuration, pointerExitOrUpCancellation->Token()).Forget();
}

void Tooltip::OnDestroy() {
    // Cancelled, not dropped: the wait still holds the token.
    if (pointerExitOrUpCancellation) pointerExitOrUpCancellation->Cancel();
}

Engine::Task<> Tooltip::WaitForLongPress(Engine::Ref<Tooltip> self, float duration, Engine::CancellationToken token) {
    try {
        Engine::Task<> wait = Engine::Delay(duration, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
        co_await wait;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    // Checked again after the wait, since the tooltip may be gone by now, and self is dereferenced
    // next.
    if (token.IsCancellationRequested() || !self) co_return;
    // Straight-line distance from the press: from (100, 100) to (103, 104) it is 5. Only the end
    // position counts, not the path in between.
    const Engine::Vector3 delta = PointerPosition() - self->origin;
    if (delta.magnitude() < MaxDelta && PointerHeld()) self->m_OnLongPress.Invoke();
}

Engine::Vector3 Tooltip::PointerPosition() {
    Engine::Pointer* pointer = Engine::Pointer::current();
    // Without a pointer device the position is zero and PointerHeld is false, so no long press
    // fires.
    if (!pointer) return {};
    const Engine::Vector2 position = pointer->position().ReadValue();
    return Engine::Vector3(position.x, position.y, 0);
}

bool Tooltip::PointerHeld() {
    Engine::Pointer* pointer = Engine::Pointer::current();
    return pointer && pointer->press().isPressed();
}

} // namespace Tarsk::Views

// The stored fields of Tooltip's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::Tooltip, Engine::UIBehaviour, holdDuration)

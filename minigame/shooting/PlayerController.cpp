/*
 * Reads, sets and tweens the local rotation of one transform and finds the barrier point nearest
 * to a given point. The rotation methods all go through Placement(), which falls back to the
 * object's own transform, so they act on a valid target even before Awake has filled the cached
 * one.
 */
#include "minigame/shooting/PlayerController.h"

#include "engine/tween/TweenShortcuts.h"

namespace Tarsk::Controllers {

void PlayerController::Awake() {
    if (!cachedPlacement) cachedPlacement = transform();
}

Engine::Ref<Engine::Transform> PlayerController::Placement() const {
    return cachedPlacement ? cachedPlacement : transform();
}

Engine::Quaternion PlayerController::LocalRotation() const { return Placement()->localRotation(); }

void PlayerController::SetLocalRotation(const Engine::Quaternion& rotation) {
    Placement()->SetLocalRotation(rotation);
}

// The rotation is taken by value because the coroutine goes on using its own state after the
// caller has returned.
Engine::Task<> PlayerController::AnimateLocalRotation(Engine::Quaternion rotation, float duration) {
    Engine::Ref<Engine::Transform> placement = Placement();
    Engine::Tween tween = Engine::TweenLocalRotate(placement, rotation.eulerAngles(), duration);
    co_await tween;
}

Engine::Vector3 PlayerController::GetClosestPointOnBarrier(const Engine::Vector3& point) const {
    // Without a barrier the point itself is the answer, so a distance measured to it is zero.
    if (!barrier) return point;
    return barrier->ClosestPoint(point);
}

} // namespace Tarsk::Controllers

// The stored fields of PlayerController's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Controllers::MinMax, min, max)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::PlayerController, Engine::Behaviour, cachedPlacement, head, angleX,
                             angleY, barrier)

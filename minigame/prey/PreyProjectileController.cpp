/*
 * Flies a pooled projectile towards the barrier, takes its damage off the barrier's hit points on
 * arrival and hands the object back to the pool. Setup fills the flight state and sets inFlight,
 * Update moves the object frame by frame, and the three ways to end (arrival, OnHit and the End
 * phase) meet in DestroyPooled. The inFlight flag ties them together: whichever end comes first
 * clears it, and the later ones return at once.
 */
#include "minigame/prey/PreyProjectileController.h"

#include "engine/base/Exceptions.h"
#include "engine/time/Time.h"
#include "minigame/flow/MinigameModel.h"

namespace Tarsk::Controllers {

void PreyProjectileController::OnPoolAwake(Utils::Pool& value) { pool = value.weak_from_this(); }

void PreyProjectileController::Setup(const Engine::Vector3& from, const Engine::Vector3& to,
                                     std::shared_ptr<Model::MinigameModel> hunt, float hitDamage, float speed) {
    if (!hunt) throw Engine::ArgumentNullException("minigameModel");
    // A projectile set up again in mid-flight leaves its former hunt first; otherwise that hunt
    // could still end the new flight.
    Unsubscribe();
    damage = hitDamage;
    barrier = hunt->BarrierModel();
    minigameModel = hunt;
    projectileSpeed = speed;
    hunt->phaseChanged.Add(this, &PreyProjectileController::OnPhaseChanged);

    origin = from;
    transform()->SetPosition(origin);
    RentEffect(projectileFiredParticlesTemplate, origin);

    destination = to;
    // The path is flat: height is left to the curve in Update, so speed and progress are measured
    // along the ground.
    projectilePath = Engine::Vector3(to.x - from.x, 0, to.z - from.z);
    startHeight = from.y;
    originXZ = Engine::Vector3(from.x, 0, from.z);
    normalizedProjectilePath = projectilePath.normalized();
    totalPathMagnitude = projectilePath.magnitude();
    inFlight = true;
}

void PreyProjectileController::Update() {
    if (!inFlight) return;
    const Engine::Vector3 position = transform()->position();
    const float step = Engine::Time::deltaTime() * projectileSpeed;
    const float x = position.x + normalizedProjectilePath.x * step;
    const float z = position.z + normalizedProjectilePath.z * step;
    // A launch straight above its target has no way to go: it arrives at once instead of hovering.
    const float t = totalPathMagnitude > 0
                        ? Engine::Vector3::Distance(originXZ, Engine::Vector3(x, 0, z)) / totalPathMagnitude
                        : 1.0f;
    // With a curve value of 0.6 at t = 0.25, a maximum of 5 and a start height of 2, this gives
    // 0.6 * 5 + 0.75 * 2 = 4.5. The launch height fades out linearly on the way.
    const float height = projectileTrajectory.Evaluate(t) * maxTrajectoryHeight + (1 - t) * startHeight;
    transform()->SetPosition(Engine::Vector3(x, height, z));
    if (t >= 1) HitTheBarricade();
}

void PreyProjectileController::OnHit() { DestroyPooled(); }

void PreyProjectileController::OnPhaseChanged(Systems::MinigamePhase phase) {
    if (phase == Systems::MinigamePhase::End) DestroyPooled();
}

void PreyProjectileController::HitTheBarricade() {
    if (!inFlight) return;
    if (barrier) barrier->SetHp(barrier->Hp() - damage);
    DestroyPooled();
}

void PreyProjectileController::DestroyPooled() {
    if (!inFlight) return;
    // Cleared before the rest, so a call that comes back here during the clean-up finds the flight
    // already over.
    inFlight = false;
    RentEffect(projectileBurstParticlesTemplate, transform()->position());
    Unsubscribe();
    barrier.reset();
    // Handed back last, as the pool may then give the object out again.
    if (auto owner = pool.lock()) owner->ReleaseItem(sceneObject());
}

Engine::Ref<Engine::SceneObject> PreyProjectileController::RentEffect(
    const Engine::Ref<Engine::SceneObject>& effectTemplate, const Engine::Vector3& position) const {
    auto owner = pool.lock();
    if (!owner || !effectTemplate) return {};
    auto effect = owner->Rent(effectTemplate);
    if (effect) effect->transform()->SetPosition(position);
    return effect;
}

void PreyProjectileController::Unsubscribe() {
    if (auto hunt = minigameModel.lock()) hunt->phaseChanged.Remove(this, &PreyProjectileController::OnPhaseChanged);
    minigameModel.reset();
}

void PreyProjectileController::OnDestroy() {
    Unsubscribe();
    inFlight = false;
}

} // namespace Tarsk::Controllers

// The stored fields of PreyProjectileController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::PreyProjectileController, Engine::Behaviour,
                             projectileFiredParticlesTemplate, projectileBurstParticlesTemplate, projectileTrajectory,
                             maxTrajectoryHeight)

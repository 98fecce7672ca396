/*
 * Resolves one explosion into a list of hits: the direct hit goes in first, each overlapped
 * collider may then add an area hit, and the finished list leaves through onImpact before the
 * effect is rented. Holds searches that same list, so it has to be cleared before the first record
 * of an impact. A prey gets its OnHit call while its record is being made, ahead of the impact's
 * listeners.
 */
#include "minigame/shooting/ExplosiveBullet.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/context/Pool.h"
#include "game/context/TagsAndLayers.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/WeaponController.h"

namespace Tarsk::Controllers {

void ExplosiveBullet::OnCollision(const Engine::Collision& collision) {
    const Engine::Vector3 epicentre = collision.GetContact(0).point;
    hits.clear();
    // Has to come before the area pass: the struck prey can lie in the sphere too, and in the
    // reverse order its area record would already stand when the direct hit is added.
    AddDirectHit(collision);
    const float radius = model ? model->DamageRadius() : 0;
    const int n = Engine::Physics::OverlapSphere(epicentre, radius, overlappingColliders,
                                                 Utils::TagsAndLayers::ExplosionLayer());
    for (int i = 0; i < n; ++i) AddAreaHit(overlappingColliders[static_cast<std::size_t>(i)], epicentre);
    // The colliders are not kept past the impact.
    std::fill(overlappingColliders.begin(), overlappingColliders.begin() + n, Engine::Ref<Engine::Collider>());
    onImpact.Invoke(&hits, Self());

    // The pool is held weakly; when it is gone the hits have already been reported and just the
    // effect is left out.
    auto owner = pool.lock();
    if (!owner || !vfx) return;
    if (auto effect = owner->Rent(vfx)) {
        effect->transform()->SetPosition(epicentre);
        owner->DelayedRelease(effect, vfxDuration).Forget();
    }
}

void ExplosiveBullet::AddDirectHit(const Engine::Collision& collision) {
    using Utils::TagsAndLayers;
    const auto collider = collision.collider();
    if (!collider || collider->sceneObject()->layer() != TagsAndLayers::PreyLayer()) return;
    const auto prey = collider->GetComponentInParent<PreyController>();
    if (!prey) return;
    const bool hitWeakPoint = collider->CompareTag(TagsAndLayers::WeakPointTag);
    // Only the direction of the reversed relative velocity is used, so the push does not grow with
    // the bullet's speed.
    const Engine::Vector3 push = (-collision.relativeVelocity()).normalized() * static_cast<float>(forceMultiplier);
    prey->OnHit(collision.GetContact(0).point, push, collider->attachedRigidbody(), model ? model->StaggerForce() : 0);
    Systems::ShootInfo info;
    info.success = true;
    info.prey = prey;
    info.damage = WeaponController::DamageOf(model.get(), *prey, hitWeakPoint);
    info.hitInfo.hitWeakPoint = hitWeakPoint;
    hits.push_back(info);
}

bool ExplosiveBullet::Holds(const PreyController& prey) const {
    return std::any_of(hits.begin(), hits.end(), [&](const Systems::ShootInfo& hit) { return hit.prey.get() == &prey; });
}

void ExplosiveBullet::AddAreaHit(const Engine::Ref<Engine::Collider>& collider, const Engine::Vector3& epicentre) {
    if (!collider) return;
    const auto prey = collider->GetComponentInParent<PreyController>();
    if (!prey) return;
    const Engine::Vector3 closest = collider->ClosestPoint(epicentre);
    const float distance = (closest - epicentre).magnitude();
    const float radius = model ? model->DamageRadius() : 0;
    // A radius of 0 only overlaps what touches the epicentre: full damage there.
    const float t = radius > 0 ? std::clamp(distance / radius, 0.0f, 1.0f) : (distance > 0 ? 1.0f : 0.0f);
    const float full = WeaponController::AreaDamageOf(model.get(), *prey);
    // With full damage 100, a radius of 4 and the closest point 1 away, t is 0.25 and the damage
    // 75.
    const float damage = full + (0 - full) * t;
    // Stands before OnHit, so a further collider of the same prey neither pushes it again nor adds
    // a record.
    if (Holds(*prey)) return;
    // A weapon without damage pushes with no force rather than 0 / 0.
    const float force = full != 0 ? damage * static_cast<float>(forceMultiplier) / full : 0;
    // The force is the undiminished share of the damage times the multiplier: 75 of 100 with a
    // multiplier of 2 gives 1.5.
    const Engine::Vector3 push = (prey->Center() - epicentre).normalized() * force;
    prey->OnHit(closest, push, collider->attachedRigidbody(), model ? model->StaggerForce() : 0);
    Systems::ShootInfo info;
    info.success = true;
    info.prey = prey;
    info.damage = damage;
    // Stays false even when the overlapped collider is a weak point; only a direct hit can score
    // one.
    info.hitInfo.hitWeakPoint = false;
    hits.push_back(info);
}

} // namespace Tarsk::Controllers

// The stored fields of ExplosiveBullet's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::ExplosiveBullet, BulletController, vfx, vfxDuration, forceMultiplier)

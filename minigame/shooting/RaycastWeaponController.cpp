/*
 * Resolves a shot at once with a single ray and sorts the result by the layer of the collider it
 * met: a projectile is told it was hit, the environment gets a pooled puff, a prey yields one hit
 * record. The shoot event then hands the records to its listeners, and OnShoot adds the base
 * weapon's effects and a pooled trail. The trail starts at the muzzle even though the ray may have
 * started elsewhere.
 */
#include "minigame/shooting/RaycastWeaponController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "game/context/Pool.h"
#include "game/context/TagsAndLayers.h"
#include "minigame/prey/PreyController.h"
#include "minigame/prey/PreyProjectileController.h"
#include "minigame/shooting/ShootTrail.h"

namespace Tarsk::Controllers {

namespace {
// The turn that takes the world up onto `normal`.
Engine::Quaternion UpAlong(const Engine::Vector3& normal) {
    Engine::Vector3 n = normal.normalized();
    Engine::Vector3 up = Engine::Vector3::up();
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would give
    // NaN.
    float cosine = std::clamp(Engine::Vector3::Dot(up, n), -1.0f, 1.0f);
    Engine::Vector3 axis = Engine::Vector3::Cross(up, n);
    // Parallel vectors have no cross product to turn about: a floor normal needs no turn, a
    // ceiling normal a half turn about any horizontal axis, here the right one.
    if (axis.sqrMagnitude() < 1e-12f)
        return cosine > 0 ? Engine::Quaternion::identity() : Engine::Quaternion::AngleAxis(180, Engine::Vector3::right());
    // acos gives radians and AngleAxis takes degrees: for a wall normal of (1, 0, 0) the cosine is
    // 0, acos is 1.5708, and the turn is 90 degrees.
    return Engine::Quaternion::AngleAxis(std::acos(cosine) * 57.29578f, axis);
}

int ShotMask() {
    using Utils::TagsAndLayers;
    static const int mask = TagsAndLayers::GetMask(TagsAndLayers::PreyLayer(), TagsAndLayers::PreyProjectileLayer(),
                                                   TagsAndLayers::EnvironmentLayer(), TagsAndLayers::WeakpointLayer());
    return mask;
}
} // namespace

void RaycastWeaponController::Shoot(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                    const Engine::Vector3& direction) {
    (void)rotation;
    using Utils::TagsAndLayers;
    // Emptied before the ray, so a miss or a hit on the environment reports an empty list and not
    // the previous shot's prey.
    infos.clear();
    if (Engine::Physics::Raycast(position, direction, lastRayHit, RAYCAST_MAX_DISTANCE, ShotMask(),
                                 Engine::TriggerQuery::Collide)) {
        auto collider = lastRayHit.collider();
        // The -1 stands for a missing collider and keeps it out of the branches below, which use
        // the collider without checking it again.
        int layer = collider ? collider->sceneObject()->layer() : -1;
        if (layer == TagsAndLayers::PreyProjectileLayer()) {
            if (auto projectile = collider->GetComponentInParent<PreyProjectileController>()) projectile->OnHit();
        } else if (layer == TagsAndLayers::EnvironmentLayer()) {
            if (pool && shotHitEnvironmentParticles)
                if (auto puff = pool->Rent(shotHitEnvironmentParticles)) {
                    auto placement = puff->transform();
                    placement->SetPosition(lastRayHit.point());
                    placement->SetRotation(UpAlong(lastRayHit.normal()));
                }
        } else if (layer == TagsAndLayers::PreyLayer()) {
            bool hitWeakPoint = collider->CompareTag(TagsAndLayers::WeakPointTag);
            if (auto prey = collider->GetComponentInParent<PreyController>()) {
                prey->OnHit(lastRayHit.point(), direction, lastRayHit.rigidbody(), model ? model->StaggerForce() : 0);
                Systems::ShootInfo info;
                info.success = true;
                info.prey = prey;
                info.damage = DamageOf(model.get(), *prey, hitWeakPoint);
                info.hitInfo.hitWeakPoint = hitWeakPoint;
                infos.push_back(info);
            }
        }
    }
    // The event is raised for a miss too. Listeners receive a pointer to the member list, which
    // the next shot clears, so they must copy what they want to keep.
    shoot.Invoke(&infos);
    OnShoot(direction);
}

void RaycastWeaponController::OnShoot(const Engine::Vector3& direction) {
    WeaponController::OnShoot(direction);
    if (!pool || !trail) return;
    auto shotTrail = pool->Rent<View::ShootTrail>(trail);
    if (!shotTrail) return;
    // The generator has to be in place before Setup, because Setup draws the trail's width from
    // it.
    if (auto* raycastTrail = dynamic_cast<View::RaycastShootTrail*>(shotTrail.get())) raycastTrail->random = random;
    shotTrail->Setup(BulletExitPosition(), direction);
}

} // namespace Tarsk::Controllers

// The stored fields of RaycastWeaponController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::RaycastWeaponController, WeaponController, trail)

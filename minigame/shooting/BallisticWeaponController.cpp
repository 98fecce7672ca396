/*
 * Turns a shot into a pooled bullet and the bullet's strike into the weapon's shoot event. Shoot
 * rents a bullet, sets it up and subscribes to its impact; OnImpact ends that subscription, may
 * hand the bullet back to the pool and then forwards the hits. The list of bullets in flight
 * mirrors the open subscriptions, which is how OnDestroy knows what to undo.
 */
#include "minigame/shooting/BallisticWeaponController.h"

#include <algorithm>

#include "game/context/Pool.h"

namespace Tarsk::Controllers {

void BallisticWeaponController::Shoot(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                      const Engine::Vector3& direction) {
    OnShoot(direction);
    if (!pool || !bullet) return;
    auto shot = pool->Rent<BulletController>(bullet);
    if (!shot) return;
    // Every bullet of this kind falls, rockets included.
    shot->Setup(Content::Model::Weapons::ProjectileType::Ballistic, model, pool, position, rotation,
                direction * (model ? model->TravelSpeed() : 0));
    shot->onImpact.Add(this, &BallisticWeaponController::OnImpact);
    inFlight.push_back(shot);
}

void BallisticWeaponController::OnImpact(const std::vector<Systems::ShootInfo>* infos, Engine::Ref<BulletController> shot) {
    if (shot) {
        shot->onImpact.Remove(this, &BallisticWeaponController::OnImpact);
        inFlight.erase(std::remove(inFlight.begin(), inFlight.end(), shot), inFlight.end());
        if (pool && model && model->PostImpactBehaviour() == Content::Model::Weapons::PostImpactBehaviourType::Destroy)
            pool->ReleaseItem(shot->sceneObject());
    }
    // Runs after the release, and `infos` can point into the bullet itself, as it does for
    // ExplosiveBullet, so handing a bullet back must leave its hit list intact.
    shoot.Invoke(infos);
}

void BallisticWeaponController::OnDestroy() {
    // A bullet outliving its weapon must not call back into it.
    for (const auto& shot : inFlight)
        if (shot) shot->onImpact.Remove(this, &BallisticWeaponController::OnImpact);
    inFlight.clear();
    WeaponController::OnDestroy();
}

} // namespace Tarsk::Controllers

// The stored fields of BallisticWeaponController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::BallisticWeaponController, WeaponController, bullet)

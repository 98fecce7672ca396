#pragma once
// A weapon whose shot is an instant ray: prey bodies and weak points are hit, prey projectiles shot
// down, the environment puffs; every shot leaves a trail from the muzzle.
#include <vector>

#include "minigame/shooting/WeaponController.h"

namespace Tarsk::Controllers {

class RaycastWeaponController : public WeaponController {
public:
    Engine::Ref<Engine::SceneObject> trail;

    void Shoot(const Engine::Vector3& position, const Engine::Quaternion& rotation,
               const Engine::Vector3& direction) override;
    void OnShoot(const Engine::Vector3& direction) override;

    ENGINE_DECLARE_FIELDS(RaycastWeaponController)

private:
    // Reused by every shot.
    std::vector<Systems::ShootInfo> infos;
};

} // namespace Tarsk::Controllers

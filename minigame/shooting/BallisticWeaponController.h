#pragma once
// A weapon whose shot is a flying bullet: the shot's own effects play at once, a bullet is rented
// from the pool and flies from the muzzle with gravity, and the shot's hits are reported when the
// bullet strikes. Bullets still in flight when the weapon goes report to nobody.
#include <vector>

#include "minigame/shooting/BulletController.h"
#include "minigame/shooting/WeaponController.h"

namespace Tarsk::Controllers {

class BallisticWeaponController : public WeaponController {
public:
    Engine::Ref<Engine::SceneObject> bullet;

    void Shoot(const Engine::Vector3& position, const Engine::Quaternion& rotation,
               const Engine::Vector3& direction) override;

    ENGINE_DECLARE_FIELDS(BallisticWeaponController)

protected:
    void OnDestroy() override;

private:
    void OnImpact(const std::vector<Systems::ShootInfo>* infos, Engine::Ref<BulletController> bullet);

    // The bullets that still report to this weapon.
    std::vector<Engine::Ref<BulletController>> inFlight;
};

} // namespace Tarsk::Controllers

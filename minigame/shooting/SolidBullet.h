#pragma once
// A bullet that hits what it strikes: a collider on the layer "Prey" with a prey among its parents is
// one hit (a weak-point hit when the collider is tagged "WeakPoint"); an object on "IgnoreBullets"
// gives none. A weapon whose bullets stick leaves it tied to the body it struck.
#include <vector>

#include "minigame/shooting/BulletController.h"

namespace Tarsk::Controllers {

class SolidBullet : public BulletController {
public:
    SolidBullet() { hits.reserve(1); }

    ENGINE_DECLARE_FIELDS(SolidBullet)

protected:
    void OnCollision(const Engine::Collision& collision) override;

private:
    // Reused by every impact: the one hit.
    std::vector<Systems::ShootInfo> hits;
};

} // namespace Tarsk::Controllers

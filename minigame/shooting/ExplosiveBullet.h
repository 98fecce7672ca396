#pragma once
// A bullet that explodes where it strikes: the prey it struck takes the direct hit, every prey whose
// collider on the mask "Explosion" lies within the weapon's damage radius an area hit that falls off
// linearly to 0 at the radius and pushes it away from the epicentre. A prey is hit at most once per
// explosion, the first record winning; only the first 20 overlapping colliders count.
#include <array>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "minigame/shooting/BulletController.h"

namespace Tarsk::Controllers {

class ExplosiveBullet : public BulletController {
public:
    static constexpr int MAX_OVERLAPPING_COLLIDERS = 20;

    Engine::Ref<Engine::SceneObject> vfx;
    float vfxDuration = 2.5f;
    int forceMultiplier = 2;

    ExplosiveBullet() { hits.reserve(MAX_OVERLAPPING_COLLIDERS + 1); }

    ENGINE_DECLARE_FIELDS(ExplosiveBullet)

protected:
    void OnCollision(const Engine::Collision& collision) override;

private:
    void AddDirectHit(const Engine::Collision& collision);
    void AddAreaHit(const Engine::Ref<Engine::Collider>& collider, const Engine::Vector3& epicentre);
    bool Holds(const PreyController& prey) const;

    std::array<Engine::Ref<Engine::Collider>, MAX_OVERLAPPING_COLLIDERS> overlappingColliders;
    // The last impact's hits, cleared at each impact: its listeners run before the next.
    std::vector<Systems::ShootInfo> hits;
};

} // namespace Tarsk::Controllers

#pragma once
// The streak a shot leaves: rented from the pool at the muzzle, it flies along the shot for half a
// second of scaled time and goes back to the pool. The raycast kind draws a trail of a random width,
// the particle kind plays its particles.
#include <memory>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/context/IPoolableComponent.h"

namespace Tarsk::Systems {
class HuntRandom;
}
namespace Tarsk::Utils {
class Pool;
}

namespace Tarsk::View {

class ShootTrail : public Engine::Behaviour, public Utils::IPoolableComponent {
public:
    static constexpr float LIFETIME = 0.5f;
    float speed = 300;

    virtual void Setup(const Engine::Vector3& exit, const Engine::Vector3& weaponDirection);
    void OnPoolAwake(Utils::Pool& pool) override;
    const Engine::Vector3& Velocity() const { return velocity; }

    ENGINE_DECLARE_FIELDS(ShootTrail)

protected:
    void Update() override;

    Engine::Vector3 velocity{};
    float spawnTime = 0;
    std::weak_ptr<Utils::Pool> pool;
};

class RaycastShootTrail : public ShootTrail {
public:
    RaycastShootTrail() { speed = 300; }
    float minRandomWidth = 0.01f;
    float maxRandomWidth = 0.03f;
    Engine::Ref<Engine::TrailRenderer> trail;
    // The width's generator: the hunt's random source.
    std::shared_ptr<Systems::HuntRandom> random;

    void Setup(const Engine::Vector3& exit, const Engine::Vector3& weaponDirection) override;
    void OnPoolAwake(Utils::Pool& pool) override;

    ENGINE_DECLARE_FIELDS(RaycastShootTrail)
};

class ParticleShootTrail : public ShootTrail {
public:
    Engine::Ref<Engine::ParticleSystem> particles;

    void Setup(const Engine::Vector3& exit, const Engine::Vector3& weaponDirection) override;
    void OnPoolAwake(Utils::Pool& pool) override;

    ENGINE_DECLARE_FIELDS(ParticleShootTrail)
};

} // namespace Tarsk::View

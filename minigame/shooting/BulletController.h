#pragma once
// A bullet of a ballistic weapon: rented from the pool, set up at the muzzle with its velocity, it
// reports its first collision through `onImpact` (with the hits its kind finds) and then turns its
// collider off, so one set-up gives one impact. A bullet that stuck in a prey keeps a fixed joint
// until it is rented again.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/context/IPoolableComponent.h"
#include "game/player/WeaponModel.h"
#include "minigame/shooting/ShootInfo.h"

namespace Tarsk::Utils {
class Pool;
}

namespace Tarsk::Controllers {

class BulletController : public Engine::Behaviour,
                         public Engine::ICollisionEnterHandler,
                         public Utils::IPoolableComponent {
public:
    // The impact's hits (none: an absent list) and the bullet.
    Engine::Event<const std::vector<Systems::ShootInfo>*, Engine::Ref<BulletController>> onImpact;
    // Raised at every set-up for the scene's bindings.
    Engine::Event<> setup;
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<Engine::TrailRenderer> trail;

    void Setup(Content::Model::Weapons::ProjectileType projectileType, std::shared_ptr<Model::WeaponModel> model,
               const std::shared_ptr<Utils::Pool>& pool, const Engine::Vector3& position,
               const Engine::Quaternion& rotation, const Engine::Vector3& velocity);
    void SetVelocity(const Engine::Vector3& position, const Engine::Vector3& velocity);

    const Engine::Ref<Engine::Collider>& BaseCollider() const { return baseCollider; }
    // The joint of a bullet stuck in a prey, none otherwise.
    const Engine::Ref<Engine::FixedJoint>& StuckJoint() const { return joint; }

    void OnCollisionEnter(const Engine::Collision& collision) final;
    // Frees a bullet that stuck in a prey before it flies again.
    void OnPoolAwake(Utils::Pool& pool) override;

    ENGINE_DECLARE_FIELDS(BulletController)

protected:
    void Awake() override;
    virtual void OnCollision(const Engine::Collision& collision) = 0;
    // Ties the bullet to `target` so that it moves with it.
    void Stick(const Engine::Ref<Engine::Rigidbody>& target);
    Engine::Ref<BulletController> Self() { return Engine::Ref<BulletController>(this); }

    std::shared_ptr<Model::WeaponModel> model;
    std::weak_ptr<Utils::Pool> pool;
    Engine::Ref<Engine::Transform> cachedPlacement;
    Engine::Ref<Engine::Collider> baseCollider;

private:
    Engine::Ref<Engine::FixedJoint> joint;
};

} // namespace Tarsk::Controllers

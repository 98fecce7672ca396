/*
 * Carries a pooled bullet through its cycle: OnPoolAwake drops the joint of the last flight, Setup
 * places and launches the bullet, and the first collision goes to the subclass's OnCollision. The
 * collider's enabled flag doubles as the "has not struck yet" state, so Setup has to switch it on
 * again for each flight.
 */
#include "minigame/shooting/BulletController.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/context/Pool.h"

namespace Tarsk::Controllers {

void BulletController::Awake() {
    cachedPlacement = transform();
    baseCollider = sceneObject()->GetComponentInChildren<Engine::Collider>(true);
}

void BulletController::Setup(Content::Model::Weapons::ProjectileType projectileType,
                             std::shared_ptr<Model::WeaponModel> weapon, const std::shared_ptr<Utils::Pool>& owner,
                             const Engine::Vector3& position, const Engine::Quaternion& rotation,
                             const Engine::Vector3& velocity) {
    pool = owner;
    model = std::move(weapon);
    if (baseCollider) baseCollider->SetEnabled(true);
    if (body) body->SetUseGravity(projectileType == Content::Model::Weapons::ProjectileType::Ballistic);
    cachedPlacement->SetPosition(position);
    cachedPlacement->SetRotation(rotation);
    if (body) body->SetRotation(rotation);
    SetVelocity(position, velocity);
    // Cleared after the move, otherwise the trail would draw a streak from the bullet's last
    // resting place to the muzzle.
    if (trail) trail->Clear();
    setup.Invoke();
}

void BulletController::SetVelocity(const Engine::Vector3& position, const Engine::Vector3& velocity) {
    cachedPlacement->SetPosition(position);
    if (body) {
        body->SetPosition(position);
        body->SetVelocity(velocity);
    }
}

void BulletController::OnCollisionEnter(const Engine::Collision& collision) {
    // A bullet reports one impact per set-up.
    if (baseCollider && !baseCollider->enabled()) return;
    // The collider goes off only once this returns, so impact listeners still find it enabled.
    OnCollision(collision);
    if (baseCollider) baseCollider->SetEnabled(false);
}

void BulletController::Stick(const Engine::Ref<Engine::Rigidbody>& target) {
    if (!target || target == body) return;
    joint = sceneObject()->AddComponent<Engine::FixedJoint>();
    joint->SetConnectedBody(target);
}

void BulletController::OnPoolAwake(Utils::Pool& owner) {
    pool = owner.weak_from_this();
    // Destroyed at once, not at the end of the frame, so that the old joint cannot hold the bullet
    // when Setup moves it.
    if (joint) Engine::Object::DestroyImmediate(joint);
    joint = {};
}

} // namespace Tarsk::Controllers

// The stored fields of BulletController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::BulletController, Engine::Behaviour, body, trail)

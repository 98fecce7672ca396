#include "minigame/shooting/BulletLookAtDirection.h"

#include "engine/math/Quaternion.h"

namespace Tarsk::Minigame {

void BulletLookAtDirection::Awake() { body = GetComponent<Engine::Rigidbody>(); }

void BulletLookAtDirection::Update() {
    if (!body) return;
    const Engine::Vector3 velocity = body->velocity();
    // A body at rest keeps its rotation.
    if (velocity.sqrMagnitude() < 1e-12f) return;
    body->SetRotation(Engine::Quaternion::LookRotation(velocity, Engine::Vector3::up()));
}

} // namespace Tarsk::Minigame

// The stored fields of BulletLookAtDirection's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Minigame::BulletLookAtDirection, Engine::Behaviour)

/*
 * Moves a pooled streak in a straight line from the muzzle and releases it when its time is up.
 * OnPoolAwake stores the pool and silences the visual part; Setup must follow for each flight,
 * since it sets the position, velocity and start time that Update relies on. The derived kinds run
 * the base step first and then switch their own visuals.
 */
#include "minigame/shooting/ShootTrail.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/context/Pool.h"
#include "minigame/flow/HuntRandom.h"

namespace Tarsk::View {

void ShootTrail::Setup(const Engine::Vector3& exit, const Engine::Vector3& weaponDirection) {
    transform()->SetPosition(exit);
    // Normalizing makes the speed independent of the direction's length: at 300 units a second,
    // half a second covers about 150 units.
    velocity = weaponDirection.normalized() * speed;
    spawnTime = Engine::Time::time();
}

void ShootTrail::OnPoolAwake(Utils::Pool& owner) { pool = owner.weak_from_this(); }

void ShootTrail::Update() {
    if (Engine::Time::time() < spawnTime + LIFETIME) {
        transform()->Translate(velocity * Engine::Time::deltaTime());
        return;
    }
    if (auto owner = pool.lock()) owner->ReleaseItem(Engine::Ref<Engine::SceneObject>(sceneObject()));
}

void RaycastShootTrail::Setup(const Engine::Vector3& exit, const Engine::Vector3& weaponDirection) {
    ShootTrail::Setup(exit, weaponDirection);
    if (!trail) return;
    // Enabled only after the base Setup has moved the object, so the jump to the muzzle isn't
    // drawn as part of the streak.
    trail->SetEnabled(true);
    float width = random ? random->Range(minRandomWidth, maxRandomWidth) : minRandomWidth;
    trail->SetWidthMultiplier(width);
}

void RaycastShootTrail::OnPoolAwake(Utils::Pool& owner) {
    ShootTrail::OnPoolAwake(owner);
    if (!trail) return;
    // Drops the points of an earlier flight, which would otherwise show up again when the trail is
    // enabled.
    trail->Clear();
    trail->SetEnabled(false);
}

void ParticleShootTrail::Setup(const Engine::Vector3& exit, const Engine::Vector3& weaponDirection) {
    ShootTrail::Setup(exit, weaponDirection);
    if (particles) particles->Play();
}

void ParticleShootTrail::OnPoolAwake(Utils::Pool& owner) {
    ShootTrail::OnPoolAwake(owner);
    if (particles) particles->Stop();
}

} // namespace Tarsk::View

// The stored fields of ShootTrail's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::View::ShootTrail, Engine::Behaviour, speed)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::View::RaycastShootTrail, ShootTrail, minRandomWidth, maxRandomWidth, trail)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::View::ParticleShootTrail, ShootTrail, particles)

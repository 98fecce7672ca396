/*
 * Holds what weapons share: the muzzle, the aiming animation, the effects of firing and the damage
 * calculation. Awake finds the components on the object, and Setup supplies the pool, random
 * source, model and crosshair, so it has to run before a shot that should cause recoil or damage.
 * Aiming sets an animator flag and returns a task that ends when the matching state is reached.
 * The static damage functions take the weapon model as an argument, so bullets can use them
 * without a weapon object.
 */
#include "minigame/shooting/WeaponController.h"

#include <string>

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Waits.h"
#include "game/context/IContext.h"
#include "game/context/Pool.h"
#include "game/context/TagsAndLayers.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/ShotImpulseController.h"

namespace Tarsk::Controllers {

int WeaponAnimationNames::aimHash() {
    // The name is hashed on the first call only; the later ones, such as those made for each
    // aiming change, reuse the result.
    static const int hash = Engine::Animator::StringToHash("Aim");
    return hash;
}
int WeaponAnimationNames::aimingHash() {
    static const int hash = Engine::Animator::StringToHash("Aiming");
    return hash;
}
int WeaponAnimationNames::idleHash() {
    static const int hash = Engine::Animator::StringToHash("Idle");
    return hash;
}
int WeaponAnimationNames::hideHash() {
    static const int hash = Engine::Animator::StringToHash("Hide");
    return hash;
}

void WeaponController::Awake() {
    cachedPlacement = transform();
    // May stay empty: a weapon without this component fires without a kick.
    recoilImpulseController = GetComponent<ShotImpulseController>();
}

void WeaponController::Setup(const std::shared_ptr<IContext>& context, std::shared_ptr<Model::WeaponModel> weapon,
                             Engine::Ref<Engine::SceneObject> crosshair) {
    // Without a context both stay null, and code that rents from the pool or draws random values
    // has to check for that.
    pool = context ? context->Get<Utils::Pool>() : nullptr;
    random = context ? context->Get<Systems::HuntRandom>() : nullptr;
    model = std::move(weapon);
    crosshairAsset = std::move(crosshair);
}

Engine::Vector3 WeaponController::BulletExitPosition() const {
    // Without a muzzle transform the three getters fall back to the origin, no rotation and the
    // positive Z axis.
    return bulletExit ? bulletExit->position() : Engine::Vector3();
}
Engine::Quaternion WeaponController::BulletExitRotation() const {
    return bulletExit ? bulletExit->rotation() : Engine::Quaternion::identity();
}
Engine::Vector3 WeaponController::BulletExitDirection() const {
    return bulletExit ? bulletExit->forward() : Engine::Vector3(0, 0, 1);
}

Engine::Ref<Engine::SceneObject> WeaponController::InstantiateCrosshairForWindow() const {
    if (!crosshairAsset) return {};
    return Engine::Object::Instantiate(crosshairAsset);
}

// The first flag tells whether the collider is tagged as prey, the second whether it is tagged as
// a weak point; a miss gives false for both. The ray writes to lastRayHit, the member that a
// raycast weapon's shot also uses, so its contents last only until the next ray.
std::pair<bool, bool> WeaponController::GetRayInfo(const Engine::Vector3& position, const Engine::Vector3& direction) {
    if (!Engine::Physics::Raycast(position, direction, lastRayHit, RAYCAST_MAX_DISTANCE,
                                  Utils::TagsAndLayers::PreyLayerMask()))
        return {false, false};
    auto collider = lastRayHit.collider();
    if (!collider) return {false, false};
    return {collider->CompareTag(Utils::TagsAndLayers::PreyTag), collider->CompareTag(Utils::TagsAndLayers::WeakPointTag)};
}

Engine::Task<> WeaponController::WaitForState(int stateHash) {
    Engine::Ref<WeaponController> self(this);
    // Ends when the weapon object is gone, as a cancellation would.
    // The wait is named: a temporary lambda holding `self` in the awaited expression is destroyed
    // twice by the compiler, which releases the handle's weak count twice.
    Engine::Task<> reached = Engine::WaitUntil([self, stateHash] {
        // A missing animator ends the wait as well, so aiming completes at once on a weapon that
        // has no animation.
        if (!self || !self->animation) return true;
        // Only layer 0 is examined, and the short name hash matches the state's own name without
        // its layer path.
        return self->animation->GetCurrentAnimatorStateInfo(0).shortNameHash == stateHash;
    });
    co_await reached;
}

Engine::Task<> WeaponController::StartAiming() {
    // The flag only asks for the transition; the returned task ends when the animator has arrived
    // in the aiming state. StopAiming mirrors this with the idle state.
    if (animation) animation->SetBool(WeaponAnimationNames::aimHash(), true);
    return WaitForState(WeaponAnimationNames::aimingHash());
}

Engine::Task<> WeaponController::StopAiming() {
    if (animation) animation->SetBool(WeaponAnimationNames::aimHash(), false);
    return WaitForState(WeaponAnimationNames::idleHash());
}

bool WeaponController::IsWeakPointAimed(const Engine::Vector3& position, const Engine::Vector3& direction,
                                        bool isRayCastHittingAPrey, const Engine::Ref<PreyController>& activePrey) {
    // The caller's earlier ray result serves as a filter: the prey's own weak-point test runs only
    // when that ray met a prey.
    if (!isRayCastHittingAPrey || !activePrey) return false;
    return activePrey->IsWeakPointHit(position, direction);
}

void WeaponController::OnShoot(const Engine::Vector3& direction) {
    (void)direction;
    // The kick lasts as long as one round: 4 rounds a second give 0.25 seconds. A rate of zero
    // makes the quotient infinite, which Impulse treats as a duration of 0.
    if (recoilImpulseController && model) recoilImpulseController->Impulse(model->Recoil(), 1 / model->RoundsPerSecond());
    onFire.Invoke();
    if (sfx && sfx->shoot && soundSource) sfx->shoot->Play(soundSource);
}

float WeaponController::DamageOf(const Model::WeaponModel* weapon, const PreyController& prey, bool hitWeakPoint) {
    static const std::string noId;
    const auto& preyModel = prey.Model();
    // A missing weapon or prey model means no damage, so a hit can still be reported with a damage
    // of 0.
    if (!weapon || !preyModel) return 0;
    const auto& id = preyModel->Id();
    // The static string gives both branches an existing object to refer to when the prey has no
    // id, so no temporary copy is made.
    return weapon->GetDamage(id ? *id : noId, preyModel->Tags(), hitWeakPoint,
                             preyModel->WeakPointHitReceivedDamageModifier());
}

// The same lookup for area damage, where no single collider was struck: the weak-point flag is
// fixed at false, and 0 is passed as the modifier.
float WeaponController::AreaDamageOf(const Model::WeaponModel* weapon, const PreyController& prey) {
    static const std::string noId;
    const auto& preyModel = prey.Model();
    if (!weapon || !preyModel) return 0;
    const auto& id = preyModel->Id();
    return weapon->GetDamage(id ? *id : noId, preyModel->Tags(), false, 0);
}

} // namespace Tarsk::Controllers

// The stored fields of WeaponController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::WeaponController, Engine::Behaviour, crosshairStateSwitch,
                             soundSource, shotHitEnvironmentParticles, animation, bulletExit, sfx)

/*
 * Turns fire requests into shots and shots into consequences. FireOn checks the burst,
 * SingleShootWithRateOfFire checks the interval, and Fire aims and calls the weapon; the weapon
 * reports back through its shoot event, whose listener OnShoot applies damage, scoring and sound.
 * Change swaps the weapon asynchronously and subscribes to the new one last. InitImpl must run
 * first, because a weapon can't be loaded without the template system it fetches; the other
 * systems are optional and are checked at each use.
 */
#include "minigame/shooting/ShootingSystem.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/time/Time.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/IContext.h"
#include "game/context/TemplateSystem.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationCameraModel.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/PlayerController.h"

namespace Tarsk::Systems {

using ProjectileType = Content::Model::Weapons::ProjectileType;

ShootingSystem::ShootingSystem(Engine::Ref<Project::Settings::MinigameSettings> settings) : settings(std::move(settings)) {}

ShootingSystem::~ShootingSystem() { StopListening(); }

Engine::Task<> ShootingSystem::InitImpl() {
    auto context = Context();
    if (context) {
        locationSystem = context->Get<LocationSystem>();
        templateSystem = context->Get<TemplateSystem>();
        scoringSystem = context->Get<ScoringSystem>();
        audioSystem = context->Get<IAudioSystem>();
    }
    co_return;
}

void ShootingSystem::FireOn() {
    isFireOn = true;
    if (!model) return;
    int burst = model->BurstCount();
    // With a burst of 3, three successful shots bring count to 3 and further calls do nothing
    // until FireOff resets it; AUTO_FIRE has no such limit. The burst is tested before shooting,
    // and a call refused by the rate of fire doesn't use up a round.
    if ((count < burst || burst == AUTO_FIRE) && SingleShootWithRateOfFire()) ++count;
}

void ShootingSystem::FireOff() {
    if (!isFireOn) return;
    isFireOn = false;
    count = 0;
}

bool ShootingSystem::SingleShootWithRateOfFire() {
    if (!model) return false;
    float now = Engine::Time::timeSinceSceneLoad();
    // With 0.1 seconds per round and a last shot at 2.0, a call at 2.05 is refused and one at 2.12
    // fires. The timestamp is kept in the weapon model, so the interval belongs to that model and
    // not to this system.
    if (model->SecondsPerRound() > now - model->LastShootTimestamp()) return false;
    model->SetLastShootTimestamp(now);
    Fire();
    return true;
}

void ShootingSystem::Fire() {
    if (!controller) return;
    // A raycast weapon shoots from the camera, so the ray follows the player's view; other
    // projectiles start at the muzzle. Both kinds take the camera's forward direction, and the
    // muzzle's direction serves only when there is no camera.
    Engine::Vector3 origin = model->ProjectileType() == ProjectileType::Raycast ? GetRaycastPosition()
                                                                                 : controller->BulletExitPosition();
    Engine::Quaternion rotation = controller->BulletExitRotation();
    Engine::Vector3 direction = locationSystem && locationSystem->CameraController
                                    ? locationSystem->CameraController->Forward()
                                    : controller->BulletExitDirection();
    controller->Shoot(origin, rotation, direction);
}

Engine::Vector3 ShootingSystem::GetRaycastPosition() {
    Engine::Vector3 camera = locationSystem && locationSystem->CameraController
                                 ? locationSystem->CameraController->Position()
                                 : Engine::Vector3();
    float inaccuracy = model ? model->Inaccuracy() : 0;
    if (inaccuracy == 0) return camera;
    std::shared_ptr<HuntRandom> random;
    if (auto context = Context()) random = context->Get<HuntRandom>();
    float theta = random ? random->Angle() : 0;
    // The origin is shifted to a point on a circle whose radius is the inaccuracy, not to a point
    // inside it. An inaccuracy of 0.1 with theta 0 adds (0, 0.1, 0), which is also the shift when
    // there is no random source.
    return camera + Engine::Vector3(std::sin(theta) * inaccuracy, std::cos(theta) * inaccuracy, 0);
}

void ShootingSystem::OnShoot(const std::vector<ShootInfo>* infos) {
    if (!infos) return;
    bool weakPoint = false;
    for (const ShootInfo& info : *infos) {
        if (info.hitInfo.hitWeakPoint) weakPoint = true;
        if (!info.success) continue;
        // Damage is applied before scoring hears of the hit, so scoring that looks at the prey's
        // model finds this hit already passed on to it.
        if (info.prey && info.prey->Model()) info.prey->Model()->TakeDamage(info.damage);
        if (scoringSystem) scoringSystem->OnPreyHit(info);
    }
    // Played after the loop, so a shot that reports several weak-point hits sounds once.
    if (weakPoint && audioSystem && settings) audioSystem->PlayOneShot(settings->audio.weakpoint);
}

void ShootingSystem::StopListening() { shootSubscription.Reset(); }

// The old weapon is unsubscribed and released before the new one loads. The subscription follows
// SetupWeapon, so a weapon still being set up can't deal damage through this system; if the setup
// throws, the exception reaches the awaiter and no subscription is made.
Engine::Task<> ShootingSystem::Change(std::shared_ptr<Model::WeaponModel> newModel) {
    isFireOn = false;
    if (controller) {
        StopListening();
        if (templateSystem) templateSystem->Release(controller->sceneObject());
    } else {
        StopListening();
    }
    model = std::move(newModel);
    co_await SetupWeapon();
    // Reassigning drops the subscription of a change that ended meanwhile, on whichever weapon it was.
    shootSubscription = controller ? controller->shoot.Subscribe(this, &ShootingSystem::OnShoot) : Engine::Subscription{};
}

Engine::Task<> ShootingSystem::SetupWeapon() {
    if (!model) throw std::invalid_argument("ShootingSystem.Change: no weapon model!");
    if (!templateSystem) throw std::logic_error("ShootingSystem.Change: no template system!");
    // The names are copied out of the model before the first wait, so the second load doesn't
    // depend on which model is current by then.
    std::string bundle = model->Bundle() ? model->Bundle()->assetName : std::string();
    std::string crosshairName = model->CrosshairIcon() ? model->CrosshairIcon()->assetName : std::string();
    auto weaponLoad = templateSystem->Get<Controllers::WeaponController>(bundle);
    controller = co_await weaponLoad;
    if (!controller) {
        std::string message = "ShootingSystem.Change: ";
        message += bundle;
        message += " has no weapon controller!";
        throw std::runtime_error(message);
    }
    auto crosshairLoad = templateSystem->LoadAsset<Engine::SceneObject>(crosshairName);
    Engine::Ref<Engine::SceneObject> crosshair = co_await crosshairLoad;
    auto context = Context();
    if (context)
        if (auto player = context->Get<Controllers::PlayerController>())
            controller->transform()->SetParent(player->transform(), false);
    // Hands over the pool, the random source and the model, which shooting needs for trails, puffs
    // and damage.
    controller->Setup(context, model, crosshair);
    const auto& content = model->Content();
    // Sensitivity, inertia and camera phases come with the weapon's content. Content without an
    // input section makes no update, so the values already in force stay.
    if (content && content->input) {
        const auto& input = *content->input;
        if (context)
            if (auto inputSystem = context->Get<InputSystem>()) inputSystem->UpdateSensitivity(input.sensitivity, input.inertia);
        if (locationSystem && locationSystem->CameraModel && input.cameraPhaseContentModels)
            locationSystem->CameraModel->Update(*input.cameraPhaseContentModels);
    }
}

} // namespace Tarsk::Systems

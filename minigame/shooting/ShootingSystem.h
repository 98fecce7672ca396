#pragma once
// The weapon in the player's hands during a hunt: loads its scene object on a weapon change, lets a
// shot leave within the rate of fire and the burst, picks the shot's origin and direction, and turns
// the hits the weapon reports into damage on the prey, a scoring record and the weak-point sound.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/context/System.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/shooting/ShootInfo.h"

namespace Tarsk::Systems {

class LocationSystem;
class TemplateSystem;
class ScoringSystem;
class IAudioSystem;
class HuntRandom;

class ShootingSystem : public System, public IShootingSystem {
public:
    using ShootInfo = Systems::ShootInfo;

    explicit ShootingSystem(Engine::Ref<Project::Settings::MinigameSettings> settings);
    ~ShootingSystem() override;

    std::shared_ptr<Model::WeaponModel> Model() const override { return model; }
    Engine::Ref<Controllers::WeaponController> Controller() const override { return controller; }
    bool IsFireOn() const override { return isFireOn; }
    Engine::Task<> Change(std::shared_ptr<Model::WeaponModel> model) override;
    void FireOn() override;
    void FireOff() override;
    bool SingleShootWithRateOfFire() override;
    Engine::Vector3 GetRaycastPosition() override;
    // The listener of the weapon's shot event; a missing list is ignored.
    void OnShoot(const std::vector<ShootInfo>* infos);

protected:
    Engine::Task<> InitImpl() override;

private:
    void Fire();
    Engine::Task<> SetupWeapon();
    void StopListening();

    std::shared_ptr<Model::WeaponModel> model;
    Engine::Ref<Controllers::WeaponController> controller;
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    std::shared_ptr<LocationSystem> locationSystem;
    std::shared_ptr<TemplateSystem> templateSystem;
    std::shared_ptr<ScoringSystem> scoringSystem;
    std::shared_ptr<IAudioSystem> audioSystem;
    int count = 0;
    bool isFireOn = false;
    Engine::Subscription shootSubscription;
};

} // namespace Tarsk::Systems

#pragma once
// Test support for the hunt: content records, the hunt settings, a context, and a hunt model with
// its player, weapon, barrier, blackboard and pool built from them.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "game/content/PreyContentModel.h"
#include "game/content/WeaponContentModel.h"
#include "game/context/Context.h"
#include "game/context/Pool.h"
#include "game/player/PlayerModel.h"
#include "game/ui/NotchSystem.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/RaycastWeaponController.h"

namespace Tarsk::Minigame::Testing {

using Content::Model::Animals::PreyContentModel;
using Content::Model::Animals::PreyTags;
using Content::Model::Minigame::ScoringSettings;
using Content::Model::Weapons::WeaponContentModel;
using Content::Model::Weapons::WeaponTraitType;

// A context with no systems of its own; tests add what they need.
class HuntTestContext : public Context {
protected:
    void AddSignals() override;
    void AddSystems() override;
};

std::shared_ptr<const PreyContentModel> PreyContent(std::string id, PreyTags tags = PreyTags::ANIMAL);

// The scoring settings the scoring tables are written against.
ScoringSettings FixtureScoringSettings();

// Trait ids of the fixture weapon, one per trait type the scoring reads.
const char* TraitId(WeaponTraitType type);

std::shared_ptr<const WeaponContentModel> WeaponContent(const ScoringSettings& scoring);

// The hunt ground's scoring view: each score category into one bucket with weight 1 (primary kills,
// secondary kills, skills, barrier); three combo levels.
Project::Settings::ScoringViewSettings FixtureViewSettings();

// Builds the hunt on first use (Hunt()), from the members a test may change before.
class HuntTest : public Engine::Testing::EngineTest {
protected:
    HuntTest();
    ~HuntTest() override;

    ScoringSettings scoring = FixtureScoringSettings();
    // Traits unlocked on the weapon, with their values.
    std::vector<std::pair<WeaponTraitType, float>> traits;
    int barrierHp = 1000;
    std::vector<std::shared_ptr<const std::vector<std::shared_ptr<Model::PreyModel>>>> waves;
    std::function<void(Project::Settings::MinigameSettings&)> configureSettings;

    std::shared_ptr<HuntTestContext> context;
    std::shared_ptr<Utils::Pool> pool;
    std::shared_ptr<Model::PlayerModel> player;
    Engine::Ref<Controllers::WeaponController> weaponController;
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    std::shared_ptr<Model::BarrierModel> barrier;
    std::shared_ptr<Model::PreyBlackboard> blackboard;
    std::shared_ptr<Systems::NotchSystem> notch;

    void TearDown() override;

    Model::MinigameModel& Hunt();
    std::shared_ptr<Model::MinigameModel> HuntPtr();
    Model::ScoringModel& Scoring();
    void DropHunt();

    // A prey of the hunt with its controller in the scene.
    Engine::Ref<Controllers::PreyController> Prey(int idNumber, int score, bool primary, float hp = 100);

private:
    void Build();

    std::shared_ptr<Model::MinigameModel> hunt;
};

} // namespace Tarsk::Minigame::Testing

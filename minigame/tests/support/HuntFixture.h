#pragma once
// Test support for the hunt: content records, the hunt settings, a context, and a hunt model with
// its player, weapon, barrier, blackboard and pool built from them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
    void AddSignals() override {}
    void AddSystems() override {}
};

inline std::shared_ptr<const PreyContentModel> PreyContent(std::string id, PreyTags tags = PreyTags::ANIMAL) {
    auto content = std::make_shared<PreyContentModel>();
    content->id = std::move(id);
    content->tags = tags;
    return content;
}

// The scoring settings the scoring tables are written against.
inline ScoringSettings FixtureScoringSettings() {
    ScoringSettings s;
    s.comboTimeout = 3;
    s.barrierScorePercentMultiplier = 10;
    s.baseKillCharge = 1;
    s.stealthKillPercentScoreBonus = 50;
    s.stealthKillCharge = 2;
    s.weakPointKillPercentScoreBonus = 20;
    s.weakPointKillCharge = 1;
    s.weakPointHitPercentScoreBonus = 10;
    s.weakPointHitCharge = 1;
    s.primaryKillPercentScoreBonus = 30;
    s.primaryKillCharge = 1;
    s.comboLevels = {{{2, 150}, {4, 200}, {7, 300}}};
    return s;
}

// Trait ids of the fixture weapon, one per trait type the scoring reads.
inline const char* TraitId(WeaponTraitType type) {
    switch (type) {
    case WeaponTraitType::SCORE_BONUS_PM: return "score_pm";
    case WeaponTraitType::STEALTH_SCORE_BONUS_PM: return "stealth_pm";
    case WeaponTraitType::COMBO_WINDOW_BONUS: return "combo_window";
    case WeaponTraitType::COMBO_CHARGE_BONUS: return "combo_charge";
    default: return "other";
    }
}

inline std::shared_ptr<const WeaponContentModel> WeaponContent(const ScoringSettings& scoring) {
    auto content = std::make_shared<WeaponContentModel>();
    content->id = "w_fixture";
    content->scoringSettings = scoring;
    content->traits.emplace();
    for (auto type : {WeaponTraitType::SCORE_BONUS_PM, WeaponTraitType::STEALTH_SCORE_BONUS_PM,
                      WeaponTraitType::COMBO_WINDOW_BONUS, WeaponTraitType::COMBO_CHARGE_BONUS}) {
        Content::Model::Weapons::WeaponTraitContentModel trait;
        trait.id = TraitId(type);
        trait.type = type;
        content->traits->push_back(trait);
    }
    return content;
}

// Weights each score category into one bucket with weight 1: primary kills, secondary kills, skills
// (stealth and weak points), barrier; three combo levels.
inline Project::Settings::ScoringViewSettings FixtureViewSettings() {
    using Bucket = Project::Settings::ScoringViewSettings::DisplayBucket;
    Project::Settings::ScoringViewSettings v;
    v.primaryKillSettings.displayBuckets.Set(Bucket::PrimaryKill, 1);
    v.secondaryKillSettings.displayBuckets.Set(Bucket::SecondaryKill, 1);
    v.stealthKillSettings.displayBuckets.Set(Bucket::ComboAndSkill, 1);
    v.weakPointKillSettings.displayBuckets.Set(Bucket::ComboAndSkill, 1);
    v.barrierSettings.displayBuckets.Set(Bucket::Barrier, 1);
    v.comboSettings.levels.resize(3);
    return v;
}

// Builds the hunt on first use (Hunt()), from the members a test may change before.
class HuntTest : public Engine::Testing::EngineTest {
protected:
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

    void TearDown() override {
        hunt.reset();
        EngineTest::TearDown();
    }

    Model::MinigameModel& Hunt() {
        if (!hunt) Build();
        return *hunt;
    }
    std::shared_ptr<Model::MinigameModel> HuntPtr() {
        Hunt();
        return hunt;
    }
    Model::ScoringModel& Scoring() { return *Hunt().ScoringModel(); }
    void DropHunt() { hunt.reset(); }

    // A prey of the hunt with its controller in the scene.
    Engine::Ref<Controllers::PreyController> Prey(int idNumber, int score, bool primary, float hp = 100) {
        Hunt();
        auto model = std::make_shared<Model::PreyModel>(idNumber, PreyContent("prey_" + std::to_string(idNumber)),
                                                        hp, score, 1, primary, blackboard);
        auto controller = Engine::SceneObject::Create("Prey")->AddComponent<Controllers::PreyController>();
        controller->SetModel(std::move(model));
        return controller;
    }

private:
    void Build() {
        context = std::make_shared<HuntTestContext>();
        pool = std::make_shared<Utils::Pool>();
        context->Add<Utils::Pool>(pool);
        notch = context->Add<Systems::NotchSystem>(std::make_shared<Systems::NotchSystem>());
        auto content = WeaponContent(scoring);
        player = std::make_shared<Model::PlayerModel>();
        player->AddWeapon(content);
        player->ChangeWeapon(*content);
        auto weapon = player->EquippedWeapon()->Value();
        for (const auto& [type, value] : traits) weapon->UnlockTrait(TraitId(type), std::nullopt, value);
        weaponController = Engine::SceneObject::Create("Weapon")->AddComponent<Controllers::RaycastWeaponController>();
        weaponController->SetModel(weapon);
        settings = Engine::Object::Create<Project::Settings::MinigameSettings>();
        settings->scoringViewSettings = FixtureViewSettings();
        if (configureSettings) configureSettings(*settings);
        barrier = std::make_shared<Model::BarrierModel>(barrierHp);
        blackboard = std::make_shared<Model::PreyBlackboard>();
        blackboard->SetBarrier(barrier);

        Model::MinigameModel::Args args;
        args.playerModel = player;
        args.currentWeaponController = weaponController;
        args.settings = settings;
        for (const auto& wave : waves) args.waves.emplace_back(wave);
        args.barrierModel = barrier;
        args.preyBlackboard = blackboard;
        args.baseTime = 10;
        args.extraTime = 3;
        args.safeArena = notch->SafeArena();
        args.pool = pool;
        args.context = context;
        hunt = Model::MinigameModel::Create(std::move(args));
    }

    std::shared_ptr<Model::MinigameModel> hunt;
};

} // namespace Tarsk::Minigame::Testing

/*
 * Assembles a playable hunt model from small content records and the values a test leaves in the
 * fixture's members. Hunt() is the gate: the first call runs Build, which fills the context, pool,
 * player, weapon, settings, barrier and blackboard and then creates the model from them. Until
 * then those members are null, and changes to scoring, traits, waves or barrierHp made after it do
 * not reach the hunt already built.
 */
#include "minigame/tests/support/HuntFixture.h"

#include <optional>

#include "engine/scene/SceneObject.h"
#include "game/context/Pool.h"
#include "game/player/PlayerModel.h"
#include "game/ui/NotchSystem.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/ground/StandardHunt.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/RaycastWeaponController.h"

namespace Tarsk::Minigame::Testing {

void HuntTestContext::AddSignals() {}

void HuntTestContext::AddSystems() {}

std::shared_ptr<const PreyContentModel> PreyContent(std::string id, PreyTags tags) {
    auto content = std::make_shared<PreyContentModel>();
    content->id = std::move(id);
    content->tags = tags;
    return content;
}

ScoringSettings FixtureScoringSettings() {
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

const char* TraitId(WeaponTraitType type) {
    switch (type) {
    case WeaponTraitType::SCORE_BONUS_PM:
        return "score_pm";
    case WeaponTraitType::STEALTH_SCORE_BONUS_PM:
        return "stealth_pm";
    case WeaponTraitType::COMBO_WINDOW_BONUS:
        return "combo_window";
    case WeaponTraitType::COMBO_CHARGE_BONUS:
        return "combo_charge";
    // Types outside the four cases share this one id, which WeaponContent gives to no trait.
    default:
        return "other";
    }
}

std::shared_ptr<const WeaponContentModel> WeaponContent(const ScoringSettings& scoring) {
    auto content = std::make_shared<WeaponContentModel>();
    content->id = "w_fixture";
    content->scoringSettings = scoring;
    // The trait list is optional in the content, so it must be created before the loop appends to
    // it.
    content->traits.emplace();
    // Keep this list in step with the cases of TraitId, since Build unlocks traits by those ids.
    for (auto type : {WeaponTraitType::SCORE_BONUS_PM, WeaponTraitType::STEALTH_SCORE_BONUS_PM,
                      WeaponTraitType::COMBO_WINDOW_BONUS, WeaponTraitType::COMBO_CHARGE_BONUS}) {
        Content::Model::Weapons::WeaponTraitContentModel trait;
        trait.id = TraitId(type);
        trait.type = type;
        content->traits->push_back(trait);
    }
    return content;
}

// Returns the ground's own settings, so a change to StandardScoringView also reaches the tests
// built on this fixture.
Project::Settings::ScoringViewSettings FixtureViewSettings() {
    return Ground::StandardScoringView();
}

HuntTest::HuntTest() = default;

HuntTest::~HuntTest() = default;

void HuntTest::TearDown() {
    // The fixture gives up its hunt before the engine's own teardown runs.
    hunt.reset();
    EngineTest::TearDown();
}

Model::MinigameModel& HuntTest::Hunt() {
    if (!hunt) Build();
    return *hunt;
}

std::shared_ptr<Model::MinigameModel> HuntTest::HuntPtr() {
    // Called for its effect: it makes sure the hunt exists before the pointer is copied.
    Hunt();
    return hunt;
}

Model::ScoringModel& HuntTest::Scoring() {
    return *Hunt().ScoringModel();
}

// Releases only the fixture's share, so a pointer from HuntPtr keeps the hunt alive. The next
// Hunt() builds a new one and replaces the context, player, barrier and the other built members.
void HuntTest::DropHunt() {
    hunt.reset();
}

Engine::Ref<Controllers::PreyController> HuntTest::Prey(int idNumber, int score, bool primary, float hp) {
    // The model below takes the blackboard, which is null until the hunt is built. An idNumber of
    // 7 gives the content id "prey_7".
    Hunt();
    auto model = std::make_shared<Model::PreyModel>(idNumber, PreyContent("prey_" + std::to_string(idNumber)),
                                                    hp, score, 1, primary, blackboard);
    auto controller = Engine::SceneObject::Create("Prey")->AddComponent<Controllers::PreyController>();
    controller->SetModel(std::move(model));
    return controller;
}

void HuntTest::Build() {
    context = std::make_shared<HuntTestContext>();
    pool = std::make_shared<Utils::Pool>();
    context->Add<Utils::Pool>(pool);
    notch = context->Add<Systems::NotchSystem>(std::make_shared<Systems::NotchSystem>());
    auto content = WeaponContent(scoring);
    player = std::make_shared<Model::PlayerModel>();
    player->AddWeapon(content);
    // The weapon has to be added and made current before EquippedWeapon is read below. The trait
    // unlocks and the weapon controller then work on that same weapon model.
    player->ChangeWeapon(*content);
    auto weapon = player->EquippedWeapon()->Value();
    for (const auto& [type, value] : traits)
        weapon->UnlockTrait(TraitId(type), std::nullopt, value);
    weaponController =
        Engine::SceneObject::Create("Weapon")->AddComponent<Controllers::RaycastWeaponController>();
    weaponController->SetModel(weapon);
    settings = Engine::Object::Create<Project::Settings::MinigameSettings>();
    settings->scoringViewSettings = FixtureViewSettings();
    // Runs after the defaults are in place, so a test can override the scoring view too, and
    // before the hunt receives the settings.
    if (configureSettings) configureSettings(*settings);
    barrier = std::make_shared<Model::BarrierModel>(barrierHp);
    blackboard = std::make_shared<Model::PreyBlackboard>();
    // The blackboard and the hunt's arguments hold the same barrier object, so both see one set of
    // hit points.
    blackboard->SetBarrier(barrier);

    Model::MinigameModel::Args args;
    args.playerModel = player;
    args.currentWeaponController = weaponController;
    args.settings = settings;
    for (const auto& wave : waves)
        args.waves.emplace_back(wave);
    args.barrierModel = barrier;
    args.preyBlackboard = blackboard;
    args.baseTime = 10;
    args.extraTime = 3;
    args.safeArena = notch->SafeArena();
    args.pool = pool;
    args.context = context;
    hunt = Model::MinigameModel::Create(std::move(args));
}

} // namespace Tarsk::Minigame::Testing

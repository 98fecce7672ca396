/*
 * Reads the packed content model from the source tree and checks that its families arrive
 * complete, with the right record kinds and with ids that resolve. The fixture reads the model
 * once for the suite, and its tests only look at that shared result. The expected counts and
 * values mirror model.json, so a change of content there has to be matched here. The final test
 * works on its own altered copy of the text and does not use the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Debug.h"
#include "game/content/ContentModel.h"
#include "game/tests/content/ContentTestSupport.h"
#include "messages/messages.pb.h"

using namespace Tarsk::Content::Model;
namespace Tasks = Events::Tasks;

namespace {

// Gives an empty string if the file cannot be opened; the failure then shows in whatever uses the
// text.
std::string PackedText() {
    std::ifstream file(std::string(KTVR_SOURCE_DIR) + "/assets/Content/model.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Picks the items whose real class is Kind and keeps their order, so an index into the result
// counts only items of that kind. The pointers share ownership with the model.
template <class Kind, class Base>
std::vector<std::shared_ptr<const Kind>> KindsOf(const std::vector<std::shared_ptr<const Base>>& all) {
    std::vector<std::shared_ptr<const Kind>> out;
    for (const auto& item : all)
        if (auto kind = std::dynamic_pointer_cast<const Kind>(item)) out.push_back(kind);
    return out;
}

// The model is const and shared by the tests, so they can run in any order.
class PackedModel : public testing::Test {
protected:
    // The capture has to start before the read and ends with this function, so the number of
    // warnings is saved for the test that checks it.
    static void SetUpTestSuite() {
        Engine::ScopedLogCapture log;
        model_ = ContentModel::Read(PackedText());
        warnings_ = log.Messages(Engine::LogType::Warning).size();
    }
    // Frees the model when the suite ends instead of leaving it until static destruction.
    static void TearDownTestSuite() { model_.reset(); }

    static std::shared_ptr<const ContentModel> model_;
    static std::size_t warnings_;
};
// Static members that are not inline need these definitions outside the class, or the program does
// not link.
std::shared_ptr<const ContentModel> PackedModel::model_;
std::size_t PackedModel::warnings_ = 0;

// prey, weapons and preyTokens are held by value, while the other families here sit behind
// pointers, which is why the access differs.
TEST_F(PackedModel, ReadsWholeWithoutWarnings) {
    ASSERT_TRUE(model_);
    EXPECT_EQ(warnings_, 0u);
    EXPECT_EQ(model_->locations->size(), 3u);
    EXPECT_EQ(model_->prey.size(), 9u);
    EXPECT_EQ(model_->weapons.size(), 4u);
    EXPECT_EQ(model_->preyTokens.size(), 9u);
    EXPECT_EQ(model_->weaponTokens->size(), 4u);
    EXPECT_EQ(model_->events->size(), 3u);
    EXPECT_EQ(model_->boosters->size(), 3u);
    EXPECT_EQ(model_->vanityItems->size(), 2u);
    EXPECT_EQ(model_->tooltips->size(), 4u);
    EXPECT_EQ(model_->paths->size(), 5u);
    EXPECT_EQ(model_->preyTags->size(), 7u);
}

TEST_F(PackedModel, PreyLocationsAndProgress) {
    // A set drops repeats, so the size of 5 checked below means that five different rarities occur
    // among the nine prey.
    std::set<Animals::Rarity> rarities;
    for (const auto& [id, prey] : model_->prey) {
        rarities.insert(prey.rarity);
        // Follows ids from one family to another: a prey's token, its location and the prey named
        // in its scenarios must all exist. The id printed on failure is the prey that holds the
        // broken reference.
        EXPECT_TRUE(model_->preyTokens.contains(*prey.preyTokenId)) << id;
        EXPECT_TRUE(model_->locations->contains(*prey.locationId)) << id;
        for (const auto& scenario : *prey.scenarios)
            for (const auto& element : *scenario.preys)
                EXPECT_TRUE(model_->prey.contains(*element.preyId)) << id;
    }
    EXPECT_EQ(rarities.size(), 5u);
    const auto& boar = model_->prey.at("boar");
    ASSERT_EQ(boar.lureLevels.size(), 5u);
    EXPECT_EQ(boar.lureLevels[2].cost->priceItems->at(0).currency,
              Assets::Tarsk::Content::Model::PriceCurrency::PREY_TOKEN);
    EXPECT_EQ(boar.lureLevels[2].cost->priceItems->at(0).externalId, "pt_boar");
    EXPECT_EQ(boar.lureLevels[1].pointsRange->max, 300);
    EXPECT_EQ(model_->prey.at("heron").tags, Animals::PreyTags::ANIMAL | Animals::PreyTags::FLYING);
    // 98 is 64 + 32 + 2, so three flags are set at once.
    EXPECT_EQ(static_cast<int>(model_->prey.at("frostwyrm").tags), 98);
    EXPECT_EQ(model_->locations->at("loc_mirebank").TitleId, "location.loc_mirebank.title");

    const auto& progress = *model_->progress;
    EXPECT_EQ(progress.levels->size(), 10u);
    // Index 9 is the last of the ten levels.
    EXPECT_EQ(progress.levels->at(9).xp, 3200);
    EXPECT_EQ(progress.startingLure, "boar");
    EXPECT_EQ(progress.startingWeapon, "w_carbine");
    EXPECT_EQ(progress.unlockFeatureCriteria->at(Player::ProgressContentModel::FeatureType::WEAPONS).count,
              3);
    EXPECT_EQ(progress.locationsProgress->at(2).unlockLevel, 7);
}

TEST_F(PackedModel, WeaponsAndTraits) {
    // Collected over all weapons, so the sizes below count different types and not traits.
    std::set<Weapons::WeaponTraitType> traitTypes;
    std::set<Weapons::WeaponTraitConditionType> conditionTypes;
    for (const auto& [id, weapon] : model_->weapons) {
        EXPECT_TRUE(model_->weaponTokens->contains(*weapon.weaponTokenId)) << id;
        for (const auto& trait : *weapon.traits) {
            traitTypes.insert(trait.type);
            // Conditions are optional on a trait, and the pointer is empty when it has none, so it
            // must be tested before the loop.
            if (trait.conditions)
                for (const auto& condition : *trait.conditions)
                    conditionTypes.insert(condition.type);
        }
    }
    EXPECT_EQ(traitTypes.size(), 9u);
    EXPECT_EQ(conditionTypes.size(), 2u);
    const auto& scattergun = model_->weapons.at("w_scattergun");
    EXPECT_EQ(static_cast<int>(scattergun.type), 5);
    EXPECT_EQ(scattergun.input->cameraPhaseContentModels->at(1).phase,
              Tarsk::Systems::MinigamePhase::Stealth);
    EXPECT_EQ(scattergun.scoringSettings->comboLevels->at(3).percentScoreMultiplier, 200);
    const auto& carbine = model_->weapons.at("w_carbine");
    // 0.1 has no exact binary form, so the comparison allows a few units of rounding.
    EXPECT_FLOAT_EQ(carbine.traits->at(0).GetGoldChance(), 0.1f);
    EXPECT_NEAR(carbine.traits->at(2).GetGoldValue()->min, 40.0, 1e-5); // per mille: 400 in percent
    const auto& bowWindow = model_->weapons.at("w_longbow").traits->at(1);
    // The tier order and the per mille values are separate collections and may differ in size,
    // here 4 and 3.
    EXPECT_EQ(bowWindow.tierOrder.size(), 4u);
    EXPECT_EQ(bowWindow.PerMilleTraits.size(), 3u);
    EXPECT_EQ(model_->weapons.at("w_launcher").traits->at(0).buffType, ::LUCK);
}

// Gathers the conditions and tasks of all events into two lists and then sorts them by class with
// KindsOf. The indexes used below follow the order of the events, with an event's own conditions
// ahead of those of its tiers, so adding or moving content can shift them.
TEST_F(PackedModel, EveryPolymorphicKindReadsWithItsOwnFields) {
    std::vector<std::shared_ptr<const Events::EventConditionContentModel>> conditions;
    std::vector<std::shared_ptr<const Tasks::EventTaskContentModel>> tasks;
    for (const auto& [id, event] : *model_->events) {
        conditions.insert(conditions.end(), event.conditions->begin(), event.conditions->end());
        for (const auto& tier : *event.tiers) {
            // A tier may have no conditions of its own, so this pointer is tested; its tasks are
            // expected to be there.
            if (tier.tierConditions)
                conditions.insert(conditions.end(), tier.tierConditions->begin(), tier.tierConditions->end());
            tasks.insert(tasks.end(), tier.tasks->begin(), tier.tasks->end());
        }
    }
    const auto levels = KindsOf<Events::PlayerLevelEventConditionContentModel>(conditions);
    // Only the first entry is checked, so this asserts that there is one and leaves the number
    // open.
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels[0]->levels->min, 2);
    const auto lures = KindsOf<Events::LureLevelEventConditionContentModel>(conditions);
    ASSERT_EQ(lures.size(), 1u);
    EXPECT_EQ(lures[0]->preyId, "stag");
    EXPECT_EQ(lures[0]->rarity, Tasks::RarityCondition::COMMON);
    const auto weaponLevels = KindsOf<Events::WeaponLevelEventConditionContentModel>(conditions);
    ASSERT_EQ(weaponLevels.size(), 1u);
    EXPECT_EQ(weaponLevels[0]->minLevel, 3);
    EXPECT_EQ(KindsOf<Events::ClanMemberEventConditionContentModel>(conditions).size(), 1u);
    const auto dates = KindsOf<Events::DateEventConditionContentModel>(conditions);
    ASSERT_EQ(dates.size(), 1u);
    // This value does not fit in 32 bits, so the field has to be a 64-bit integer to keep it.
    EXPECT_EQ(dates[0]->datesRange->end, 1769904000000);
    EXPECT_EQ(dates[0]->restrictedDates->size(), 1u);

    const auto random = KindsOf<Tasks::RandomTaskContentModel>(tasks);
    ASSERT_EQ(random.size(), 1u);
    EXPECT_EQ(random[0]->packageId, "mire_pack");
    const auto rounds = KindsOf<Tasks::RoundResultTaskContentModel>(tasks);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0]->totalPoints, 1500);
    // 2.5 is exact in binary, so plain equality works here.
    EXPECT_EQ(rounds[0]->weaponTraitValues.at("carbine_damage"), 2.5);
    const auto hunts = KindsOf<Tasks::PreyHuntTaskContentModel>(tasks);
    ASSERT_EQ(hunts.size(), 3u);
    EXPECT_EQ(hunts[0]->numberOfPreys, 3);
    EXPECT_FALSE(hunts[1]->killed);
    // Two separate sets in one list: the first joins BIG and ANIMAL, 2 + 8 = 10, and the second
    // holds RANGED alone.
    EXPECT_EQ(*hunts[1]->preyTags,
              (std::vector{Animals::PreyTags::BIG | Animals::PreyTags::ANIMAL, Animals::PreyTags::RANGED}));
    const auto currencies = KindsOf<Tasks::CurrencyChangeTaskContentModel>(tasks);
    ASSERT_EQ(currencies.size(), 2u);
    EXPECT_FALSE(currencies[0]->claimable);
    EXPECT_EQ(currencies[1]->currency, Enums::Currency::PREY_TOKEN);
    // The size is asserted first because the next line takes element 0.
    ASSERT_EQ(KindsOf<Tasks::GetLureTaskContentModel>(tasks).size(), 1u);
    EXPECT_EQ(KindsOf<Tasks::GetLureTaskContentModel>(tasks)[0]->lureRarity, Tasks::RarityCondition::EPIC);
    EXPECT_EQ(KindsOf<Tasks::UpgradeLureTaskContentModel>(tasks).size(), 1u);

    // Buffs are keyed by the enum value of their id, and the class stored under a key must be the
    // one for that buff. A missing key makes at() throw, which also fails the test.
    const auto& buffs = *model_->buffs;
    ASSERT_EQ(buffs.size(), 5u);
    EXPECT_TRUE(std::dynamic_pointer_cast<const Mocks::RadarBuffContentModel>(buffs.at(::RADAR)));
    EXPECT_EQ(std::dynamic_pointer_cast<const Mocks::PrecisionBuffContentModel>(buffs.at(::PRECISION))->scale,
              1.5f);
    EXPECT_TRUE(std::dynamic_pointer_cast<const Mocks::ThreatBuffContentModel>(buffs.at(::THREAT)));
    EXPECT_TRUE(std::dynamic_pointer_cast<const Mocks::CloneBuffContentModel>(buffs.at(::CLONE)));
    EXPECT_EQ(std::dynamic_pointer_cast<const Mocks::LuckBuffContentModel>(buffs.at(::LUCK))->icon->assetName,
              "luck");
    for (const auto& [id, item] : *model_->vanityItems)
        EXPECT_TRUE(std::dynamic_pointer_cast<const Vanity::AvatarVanityItemContentModel>(item)->icon) << id;
}

TEST_F(PackedModel, TheRestOfTheFamilies) {
    // Ranking settings are optional, so one event that has them and one that has none are both
    // checked.
    EXPECT_TRUE(model_->events->at("ev_mire_trials").rankingSettings);
    EXPECT_FALSE(model_->events->at("ev_spring_chase").rankingSettings);
    EXPECT_EQ(
        model_->events->at("ev_mire_trials").rankingSettings->rankingRewards->at(0).reward->cards.at("gator"),
        3);
    const auto& legend = model_->boosters->at("booster_legend");
    EXPECT_EQ(legend.guaranteedCardRarities->at(Animals::Rarity::LEGENDARY), 1);
    EXPECT_EQ(legend.currencies->at(0).currency, ::PREY_TOKEN);
    EXPECT_EQ(legend.currencies->at(0).amount->max, 6);
    // An absent title leaves the member empty, which tests as false.
    EXPECT_FALSE(model_->tooltips->at("tooltip_stars").titleId);
    EXPECT_EQ(model_->tooltips->at("tooltip_duels").iconId, "");
    EXPECT_TRUE(model_->paths->at("path_mire_dash").active);
    // 30 is 16 + 8 + 4 + 2, so four bits of the mask are set; the cast is needed because the test
    // gives the combination as a plain number.
    EXPECT_EQ(model_->paths->at("path_frost_loop").points->at(3).stateMask,
              static_cast<Assets::Tarsk::Content::Model::PossibleStateMask>(30));
    EXPECT_EQ(model_->shop->shopCategoryToLayout->size(), 6u);
    EXPECT_EQ(model_->storeProducts->at("hc_large").googlePlayId, "store.google.hc_large");
    EXPECT_EQ(model_->clubBoosters->at("club_weekend").thresholds->at(1).threshold, 5000);
    EXPECT_EQ(model_->duels->ranks->size(), 4u);
    EXPECT_EQ(model_->duelBoosters->at("duel_rush").hcPrice, 20);
    EXPECT_EQ(model_->championships->getBasket("basket_veteran")->preysCount, 5);
    const auto& settings = *model_->settings;
    EXPECT_EQ(settings.rewardDescriptions->size(), 4u);
    EXPECT_EQ(settings.rewardDescriptions->at(Enums::RewardSource::STORE), "reward.description.store");
    EXPECT_EQ(settings.clubsSettings->donationsScRewardPerRarity->at(Animals::Rarity::EPIC), 80);
    EXPECT_EQ(settings.clubsSettings->createCost->priceItems->at(0).amount, 5000);
    EXPECT_EQ(settings.weaponsSettings->traitRerollBulkSize, 10);
    EXPECT_EQ(model_->playerGenerator->secondNames->size(), 4u);
}

// A single unreadable task deep inside the events makes the whole read throw, so callers get no
// partly filled model.
TEST(PackedModelText, OneBadTaskYieldsNoModel) {
    std::string text = PackedText();
    const std::string task = R"("type":"UPGRADE_LURE")";
    // Finds the first such task by its exact text, so the file must have no space after the colon.
    const auto at = text.find(task);
    // Without a match, replace would be given npos and throw, hiding the real cause.
    ASSERT_NE(at, std::string::npos);
    // Changes only the copy in memory. The "7" in quotes is read as a number, and no task kind has
    // that value.
    text.replace(at, task.size(), R"("type":"7")");
    // Declared outside the lambda so that it can be checked afterwards: the assignment never
    // happens when Read throws, and the pointer stays empty.
    std::shared_ptr<const ContentModel> model;
    EXPECT_EQ(ContentTest::FailureOf([&] { model = ContentModel::Read(text); }),
              "Unrecognized EvetTaskType : 7");
    EXPECT_FALSE(model);
}

} // namespace

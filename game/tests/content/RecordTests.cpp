/*
 * Checks what the content records do once they hold data: comparison, ranges, flag tests, creation
 * values and the chances and values of trait tiers. Most records are read from short JSON texts,
 * so creation values show up wherever the text leaves a member out. Two further tests tie the
 * records to their surroundings: one compares the editor markers with the reading tables, the
 * other fills asset objects through Engine::Fields and expects the same reading rules as for the
 * content itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/testing/EngineTest.h"
#include "game/content/EditorMarkers.h"
#include "game/content/PathContentModelSO.h"
#include "game/content/PreyContentModelSO.h"
#include "game/content/ScoringSettingsSO.h"
#include "game/content/WeaponContentModelSO.h"
#include "game/tests/content/ContentTestSupport.h"
#include "messages/messages.pb.h"

using namespace Tarsk::Content::Model;
using ContentTest::Read;
namespace Path = Assets::Tarsk::Content::Model;
using Trait = Weapons::WeaponTraitContentModel;

namespace {

TEST(ContentRecords, AssetBundleEntriesCompareByNames) {
    const AssetBundleEntry a("bundle", "asset");
    AssetBundleInfo info;
    info.set_bundle_name("bundle");
    info.set_asset_name("asset");
    const AssetBundleEntry b(info);
    EXPECT_EQ(a, b);
    // Equal entries must hash alike, or a hashed container could miss an entry that compares
    // equal.
    EXPECT_EQ(std::hash<AssetBundleEntry>{}(a), std::hash<AssetBundleEntry>{}(b));
    EXPECT_NE(a, AssetBundleEntry("bundle", "other"));
    EXPECT_EQ(AssetBundleEntry("b", "a").FullPath(), "b/a");
    // Both names are empty by default, and the separator is still written.
    EXPECT_EQ(AssetBundleEntry().FullPath(), "/");
}

TEST(ContentRecords, RangesIncludeBothEnds) {
    // The upper bound comes first here, so {5, 3} covers 3, 4 and 5. FloatRange below follows the
    // same order, while DateRange is given its start first.
    const Range range{5, 3};
    for (int v : {3, 4, 5})
        EXPECT_TRUE(range.IsInRange(v)) << v;
    for (int v : {2, 6})
        EXPECT_FALSE(range.IsInRange(v)) << v;
    const FloatRange floats{1.5f, 0.5f};
    EXPECT_TRUE(floats.IsInRange(0.5f) && floats.IsInRange(1.5f));
    EXPECT_FALSE(floats.IsInRange(0.49f) || floats.IsInRange(1.51f));
    const DateRange dates{100, 200};
    EXPECT_TRUE(dates.isInRange(100) && dates.isInRange(200));
    EXPECT_FALSE(dates.isInRange(99) || dates.isInRange(201));
}

TEST(ContentRecords, GetBasketAnswersTheFirstOfAnId) {
    const auto championships = Read<Championship::ChampionshipsContentModel>(
        R"({"baskets":[{"id":"x","minLevel":1},{"id":"b","minLevel":2},{"id":"b","minLevel":3}]})");
    ASSERT_NE(championships.getBasket("b"), nullptr);
    // Two baskets share the id "b", and the earlier one, with minLevel 2, must be returned.
    EXPECT_EQ(championships.getBasket("b")->minLevel, 2);
    EXPECT_EQ(championships.getBasket("none"), nullptr);
    // A record without any baskets answers null just as an unknown id does, so callers need a
    // single check.
    EXPECT_EQ(Championship::ChampionshipsContentModel{}.getBasket("b"), nullptr);
}

TEST(ContentRecords, FlagHelpers) {
    using W = Weapons::WeaponType;
    using T = Animals::PreyTags;
    using S = Path::PossibleStateMask;
    using Animals::PreyTagsExtensions;
    using Weapons::WeaponTypeExtensions;
    struct Case {
        const char* name;
        bool result;
        bool expected;
    };
    // HasFlagFast is true as soon as one asked flag is set, so BIG passes for BIG|RANGED.
    // HasExactFlagsFast needs all asked flags but tolerates others: BIG|RANGED passes for RANGED,
    // BIG fails for BIG|RANGED, and an empty request passes. The calls run while this array is
    // built, and the loop below only compares the results.
    const Case cases[] = {
        {"Ballistic|Impact has Impact",
         WeaponTypeExtensions::HasFlagFast(W::Ballistic | W::Impact, W::Impact), true},
        {"Ballistic has Combustion", WeaponTypeExtensions::HasFlagFast(W::Ballistic, W::Combustion), false},
        {"BIG|RANGED has exactly RANGED",
         PreyTagsExtensions::HasExactFlagsFast(T::BIG | T::RANGED, T::RANGED), true},
        {"BIG has exactly BIG|RANGED", PreyTagsExtensions::HasExactFlagsFast(T::BIG, T::BIG | T::RANGED),
         false},
        {"empty flags are contained", PreyTagsExtensions::HasExactFlagsFast(T{}, T{}), true},
        {"BIG has BIG|RANGED", PreyTagsExtensions::HasFlagFast(T::BIG, T::BIG | T::RANGED), true},
        {"SMALL has BIG", PreyTagsExtensions::HasFlagFast(T::SMALL, T::BIG), false},
        {"Idle|Run has Run", Path::PossibleStateMaskExtensions::HasFlagFast(S::Idle | S::Run, S::Run), true},
        {"Walk has Trot", Path::PossibleStateMaskExtensions::HasFlagFast(S::Walk, S::Trot), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(ContentRecords, VectorsConvertBothWays) {
    // These components are exact in binary floating point, so the round trip can be compared
    // without a tolerance.
    const Engine::Vector3 v(1.5f, -2.25f, 3);
    const auto back = Path::Extensions::ToVector3(Path::Extensions::ToContentModel(v));
    EXPECT_EQ(back.x, v.x);
    EXPECT_EQ(back.y, v.y);
    EXPECT_EQ(back.z, v.z);
}

TEST(ContentRecords, CreationDefaults) {
    // The "type" member picks the concrete task, so the read goes through the base pointer and the
    // cast proves which record was made.
    const auto task = std::dynamic_pointer_cast<const Events::Tasks::PreyHuntTaskContentModel>(
        Read<std::shared_ptr<const Events::Tasks::EventTaskContentModel>>(R"({"type":"PREY"})"));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->numberOfPreys, 1);
    EXPECT_TRUE(task->killed);
    EXPECT_TRUE(task->claimable);
    EXPECT_EQ(Read<Weapons::Input>("{}").aimAssistMultiplier, 0.5f);
    EXPECT_TRUE(Read<Path::PathContentModel>(R"({"id":"p"})").active);
    // A value in the JSON overrides the creation value, so false is not mistaken for a missing
    // member.
    EXPECT_FALSE(Read<Path::PathContentModel>(R"({"active":false})").active);
    const auto settings = Read<Settings::SettingsContentModel>("{}");
    EXPECT_EQ(settings.preysMaxStars, 11);
    EXPECT_EQ(settings.baseTouchSensitivity, 1.0f);
    EXPECT_EQ(settings.baseJoystickSensitivity, 10.0f);
    EXPECT_TRUE(Read<Animals::PreyContentModel>("{}").lureLevels.empty());
}

// Builds a trait whose three tiers stand in the order bronze, silver, gold. Their ranges 1-2,
// 10-20 and 100-200 differ so that a returned value reveals its tier. tierOrder is left out on
// purpose: the three creation values already match the tiers, and naming it here would append to
// them.
Trait TraitWithWeights(const std::string& type, int bronze, int silver, int gold) {
    return Read<Trait>(R"({"type":")" + type + R"(","tiers":[)" + R"({"drawingWeight":)" +
                       std::to_string(bronze) + R"(,"value":{"min":1,"max":2}},)" + R"({"drawingWeight":)" +
                       std::to_string(silver) + R"(,"value":{"min":10,"max":20}},)" + R"({"drawingWeight":)" +
                       std::to_string(gold) + R"(,"value":{"min":100,"max":200}}]})");
}

TEST(ContentRecords, TraitChancesAndValues) {
    const auto trait = TraitWithWeights("WEAPON_DAMAGE", 60, 30, 10);
    // A chance is the tier's weight over the total of all weights: 60 / (60 + 30 + 10) = 0.6.
    EXPECT_FLOAT_EQ(trait.GetBronzeChance(), 0.6f);
    EXPECT_FLOAT_EQ(trait.GetSilverChance(), 0.3f);
    EXPECT_FLOAT_EQ(trait.GetGoldChance(), 0.1f);
    // With a total of zero the chance must be 0, not the NaN that 0 / 0 would give.
    const auto zero = TraitWithWeights("WEAPON_DAMAGE", 0, 0, 0);
    EXPECT_EQ(zero.GetBronzeChance(), 0);
    EXPECT_EQ(zero.GetGoldChance(), 0);
    // The weights add up to 4,000,000,000, beyond the 2,147,483,647 an int can hold, so the total
    // must not be summed as int. Bronze then gets 2e9 / 4e9 = 0.5.
    const auto huge = TraitWithWeights("WEAPON_DAMAGE", 2'000'000'000, 2'000'000'000, 0);
    EXPECT_FLOAT_EQ(huge.GetDrawingWeightTotal(), 4e9f);
    EXPECT_FLOAT_EQ(huge.GetBronzeChance(), 0.5f);
    EXPECT_EQ(huge.GetGoldChance(), 0);

    const auto gold = trait.GetGoldValue();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->min, 100);
    EXPECT_EQ(gold->max, 200);
    // SCORE_BONUS_PM values are scaled by a tenth, unlike those of WEAPON_DAMAGE: 100 becomes
    // about 10. The trailing digits are those of the float 0.1 widened to double, and since the
    // comparison is exact, scaling with a double 0.1 or dividing by 10 would fail here.
    const auto perMille = TraitWithWeights("SCORE_BONUS_PM", 1, 1, 1).GetGoldValue();
    ASSERT_TRUE(perMille);
    EXPECT_EQ(perMille->min, 10.000000149011612);
    EXPECT_EQ(perMille->max, 20.000000298023224);
    // An index outside the tiers, above or below, yields a zero range instead of failing.
    EXPECT_EQ(trait.GetTierValue(7).min, 0);
    EXPECT_EQ(trait.GetTierValue(7).max, 0);
    EXPECT_EQ(trait.GetTierValue(-1).max, 0);

    // Without Gold in tierOrder the tier cannot be found, although its data remains in the list.
    // Its weight still counts in the total, so bronze stays at 60 / 100 and does not rise to 60 /
    // 90.
    Trait withoutGold = trait;
    withoutGold.tierOrder = {Trait::WeaponTraitTierType::Bronze, Trait::WeaponTraitTierType::Silver};
    EXPECT_EQ(withoutGold.GetGoldChance(), 0);
    EXPECT_FALSE(withoutGold.GetGoldValue());
    EXPECT_FLOAT_EQ(withoutGold.GetBronzeChance(), 0.6f);
}

// Every marker names a member its record's reading table declares, so a renamed field cannot leave a
// stale marker behind.
TEST(ContentRecords, EditorMarkersNameDeclaredMembers) {
    using Tarsk::Utils::ContentFields;
    using Tarsk::Utils::RecordTable;
    // Maps a record's name to a check whether its reading table declares a given member.
    std::map<std::string, std::function<bool(std::string_view)>> tables;
    // The type_identity argument carries only the type, so no record has to be constructed to
    // register it.
    const auto add = [&]<class R>(std::type_identity<R>) {
        tables[std::string(ContentFields<R>::name)] = [](std::string_view m) {
            return RecordTable<R>::Get().Declares(m);
        };
    };
    // Each record named by a marker must be registered here, otherwise the lookup below ends the
    // test.
    add(std::type_identity<ContentModel>{});
    add(std::type_identity<Path::AnchorPointContentModel>{});
    add(std::type_identity<Path::PathContentModel>{});
    add(std::type_identity<AssetBundleEntry>{});
    add(std::type_identity<Weapons::Input>{});
    add(std::type_identity<Weapons::WeaponContentModel>{});
    add(std::type_identity<Weapons::WeaponTraitContentModel>{});
    add(std::type_identity<Vanity::VanityItemContentModel>{});
    add(std::type_identity<Mocks::BuffContentModel>{});
    add(std::type_identity<Animals::PreyContentModel>{});
    add(std::type_identity<Player::ProgressContentModel>{});
    for (const auto& marker : EditorMarkers()) {
        SCOPED_TRACE(std::string(marker.record) + "." + std::string(marker.member));
        const auto table = tables.find(std::string(marker.record));
        // Must be an assertion that stops, because the lines below dereference the iterator.
        ASSERT_NE(table, tables.end()) << "no reading table for the record";
        // A field marker has to name a declared member, and a property marker must not name one.
        // For other targets only the record itself is checked.
        if (marker.target == EditorMarker::Target::Field) {
            EXPECT_TRUE(table->second(marker.member));
        } else if (marker.target == EditorMarker::Target::Property) {
            EXPECT_FALSE(table->second(marker.member));
        }
    }
}

class ContentDataAssets : public Engine::Testing::EngineTest {};

TEST_F(ContentDataAssets, ReadTheirRecordsWithTheContentRules) {
    auto weapons = Engine::Object::Create<Animals::WeaponContentModelSO>();
    Engine::Fields::FromJsonOverwrite(
        R"({"content":[{"ID":"w1","type":"ballistic, impact","traits":[{"tierOrder":["Gold"]}]}]})",
        *weapons);
    ASSERT_EQ(weapons->content.size(), 1u);
    EXPECT_EQ(weapons->content[0].id, "w1");
    EXPECT_EQ(static_cast<int>(weapons->content[0].type), 5);
    // Three creation values plus the one from the JSON, so the append rule holds for records
    // nested inside an asset as well.
    EXPECT_EQ(weapons->content[0].traits->at(0).tierOrder.size(), 4u);

    auto prey = Engine::Object::Create<Animals::PreyContentModelSO>();
    Engine::Fields::FromJsonOverwrite(R"({"content":[{"id":"p","tags":"BIG, RANGED"}]})", *prey);
    EXPECT_EQ(prey->content.at(0).tags, Animals::PreyTags::BIG | Animals::PreyTags::RANGED);
    // This read is expected to fail, so it comes after the checks on prey's content, and that
    // content is not looked at again.
    EXPECT_THAT(ContentTest::FailureOf([&] {
                    Engine::Fields::FromJsonOverwrite(R"({"content":[{"id":"p","rarity":"bogus"}]})", *prey);
                }),
                testing::HasSubstr("rarity"));

    auto paths = Engine::Object::Create<Path::PathContentModelSO>();
    Engine::Fields::FromJsonOverwrite(R"({"content":[{"id":"a"}]})", *paths);
    // The JSON gives only the id, so active keeps its creation value.
    EXPECT_TRUE(paths->content.at(0).active);

    auto scoring = Engine::Object::Create<Minigame::ScoringSettingsSO>();
    // This asset holds a single record under contentModel, where the others hold a content list.
    Engine::Fields::FromJsonOverwrite(
        R"({"contentModel":{"comboTimeout":2.5,"comboLevels":[{"chargesRequired":3}]}})", *scoring);
    EXPECT_EQ(scoring->contentModel.comboTimeout, 2.5f);
    EXPECT_EQ(scoring->contentModel.comboLevels->at(0).chargesRequired, 3);
    Engine::Object::DestroyImmediate(weapons);
    Engine::Object::DestroyImmediate(prey);
    Engine::Object::DestroyImmediate(paths);
    Engine::Object::DestroyImmediate(scoring);
}

} // namespace

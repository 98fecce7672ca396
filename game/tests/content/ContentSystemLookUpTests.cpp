/*
 * Asks ContentSystem the same questions before and after a load, so each lookup is pinned both for
 * a found entry and for a system with no model. Answers are turned into short texts, which lets
 * one table hold ids, numbers, lists and exceptions. SetUp creates the context without loading
 * anything, and LoadEdited then brings in the packed model with two shared tokens. The other tests
 * cover lure levels, buff names and a model that has none of its dictionaries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/tests/content/ContentSystemFixture.h"

using namespace Tarsk::Systems;
using JsonValue = ZEV::Base::JsonValue;
using FeatureType = IContentSystem::FeatureType;
using RewardSource = ContentRecords::Enums::RewardSource;

namespace {

class ContentSystemLookUpTest : public ContentTest::ContentSystemFixture {
protected:
    // The packed model, with two prey and two weapons sharing a token.
    void LoadEdited() {
        JsonValue model = ZEV::Base::Json::Deserialize(ContentTest::PackedModel());
        // Gives stag the token of boar and the longbow that of the carbine. A lookup by token must
        // then choose, and the table expects the later entry: stag and w_longbow.
        model["prey"]["stag"]["preyTokenId"] = "pt_boar";
        model["weapons"]["w_longbow"]["weaponTokenId"] = "wt_w_carbine";
        auto load = content->LoadLocal(model.dump());
        // A failing ASSERT leaves only this helper, so the calling test would carry on and fail at
        // its own checks.
        ASSERT_TRUE(Finish(load));
        ASSERT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
    }
    // Keeps a null record, shown as (none), apart from a record that has no id, shown as (no id).
    template <class T> static std::string Id(const std::shared_ptr<const T>& record) {
        return record ? record->id.value_or("(no id)") : "(none)";
    }
    static std::string Text(const std::optional<std::string>& text) { return text.value_or("(none)"); }
    // Joins the ids in the order returned, such as heron,gator,bogwalker, so the table checks
    // order as well as content. An empty list gives an empty text.
    template <class T> static std::string Ids(const std::vector<std::shared_ptr<const T>>& records) {
        std::string ids;
        for (const auto& r : records)
            ids += (ids.empty() ? "" : ",") + Id(r);
        return ids;
    }

    void SetUp() override {
        ContentSystemFixture::SetUp();
        content = Make(std::nullopt);
    }

    std::shared_ptr<ContentSystem> content;
};

// Rows fill the members in order, so the first expected text is the answer after the load and the
// second the one before it.
struct LookUp {
    const char* name;
    // Takes the system as const, so a row can only use lookups that leave it unchanged.
    std::function<std::string(const ContentSystem&)> answer;
    std::string loaded;
    std::string before;
};

TEST_F(ContentSystemLookUpTest, AnswersOverThePackedModelAndBeforeALoad) {
    auto s = [](auto v) { return std::to_string(v); };
    // Not found has several forms, and callers depend on which one they get: a null record, -1 for
    // an index or unlock level, 0 for xp, or 2147483647 for a feature, a level that no player
    // level can exceed. The unlock level of a trait throws instead. Xp is 0 both below and past
    // the list, as the rows for -1 and 10 show.
    const std::vector<LookUp> table = {
        {"starting location", [](auto& c) { return Text(c.GetStartingLocation()); }, "loc_fernwood",
         "(none)"},
        {"prey", [](auto& c) { return Id(c.GetPreyContentModel("fox")); }, "fox", "(none)"},
        {"missing prey", [](auto& c) { return Id(c.GetPreyContentModel("yeti")); }, "(none)", "(none)"},
        {"prey location", [](auto& c) { return Text(c.GetPreyLocationIdentifier("heron")); }, "loc_mirebank",
         "(none)"},
        {"location unlock", [s](auto& c) { return s(c.GetLocationUnlockLevel("loc_mirebank")); }, "4", "-1"},
        {"no location unlock", [s](auto& c) { return s(c.GetLocationUnlockLevel("loc_nowhere")); }, "-1",
         "-1"},
        {"default weapon", [](auto& c) { return Text(c.GetLocationDefaultWeapon("loc_frostreach")); },
         "w_longbow", "(none)"},
        {"unknown location's weapon", [](auto& c) { return Text(c.GetLocationDefaultWeapon("loc_nowhere")); },
         "(none)", "(none)"},
        {"token of a location",
         [](auto& c) { return Id(c.GetWeaponTokenContentModelByLocation("loc_mirebank")); },
         "wt_w_scattergun", "(none)"},
        {"token of an unknown location",
         [](auto& c) { return Id(c.GetWeaponTokenContentModelByLocation("x")); }, "(none)", "(none)"},
        {"token of a weapon", [](auto& c) { return Id(c.GetWeaponTokenContentModelByWeapon("w_launcher")); },
         "wt_w_launcher", "(none)"},
        {"buff by name", [](auto& c) { return c.GetBuffSmallIconAssetName("Radar"); }, "radar", ""},
        {"buff by number", [](auto& c) { return c.GetBuffContentModel("1") ? "found" : "(none)"; }, "found",
         "(none)"},
        {"prey by location", [](auto& c) { return Ids(c.GetPreyContentModelsByLocation("loc_mirebank")); },
         "heron,gator,bogwalker", ""},
        {"weapons by location",
         [](auto& c) { return Ids(c.GetWeaponContentModelsByLocation("loc_fernwood")); },
         "w_carbine,w_longbow", ""},
        {"last prey of a shared token",
         [](auto& c) { return Id(c.GetPreyContentModelByPreyToken("pt_boar")); }, "stag", "(none)"},
        {"last weapon of a shared token",
         [](auto& c) { return Id(c.GetWeaponContentModelByWeaponToken("wt_w_carbine")); }, "w_longbow",
         "(none)"},
        {"trait index", [s](auto& c) { return s(c.GetWeaponTraitIndex("w_carbine", "carbine_score")); }, "2",
         "-1"},
        {"missing trait index", [s](auto& c) { return s(c.GetWeaponTraitIndex("w_carbine", "bow_window")); },
         "-1", "-1"},
        {"trait of a missing weapon",
         [](auto& c) { return Id(c.GetWeaponTraitContentModel("w_none", "carbine_rof")); }, "(none)",
         "(none)"},
        {"trait unlock level",
         [s](auto& c) { return s(c.GetWeaponTraitUnlockLevel("w_carbine", "carbine_rof")); }, "2",
         "(throws)"},
        {"feature unlock", [s](auto& c) { return s(c.GetFeatureUnlockLevel(FeatureType::WEAPONS)); }, "3",
         "2147483647"},
        {"prey icon", [](auto& c) { return c.GetPreySmallIconAssetName("lynx"); }, "lynx_small", ""},
        {"missing prey icon", [](auto& c) { return c.GetPreySmallIconAssetName("yeti"); }, "", ""},
        {"weapon icon", [](auto& c) { return c.GetWeaponSmallIconAssetName("w_carbine"); }, "full", ""},
        {"level xp", [s](auto& c) { return s(c.GetLevelXp(2)); }, "250", "0"},
        {"xp past the levels", [s](auto& c) { return s(c.GetLevelXp(10)); }, "0", "0"},
        {"xp of level -1", [s](auto& c) { return s(c.GetLevelXp(-1)); }, "0", "0"},
        {"lure upgrade xp", [s](auto& c) { return s(c.GetLureUpgradeXpReward("boar", 1)); }, "10", "0"},
        {"reward description", [](auto& c) { return Text(c.GetRewardDescription(RewardSource::STORE)); },
         "reward.description.store", ""},
        {"reward description missing",
         [](auto& c) { return Text(c.GetRewardDescription(RewardSource::OTHER)); }, "(none)", ""},
        {"visible lure levels", [s](auto& c) { return s(c.GetVisibleLureLevels()); }, "3", "0"},
        {"avatar",
         [](auto& c) {
             // The parameter is auto, so the type of c is dependent and the template keyword is
             // needed to call the member with explicit arguments.
             return c.template GetVanityItemContentModel<
                        ContentRecords::Vanity::AvatarVanityItemContentModel>("avatar_hunter")
                        ? "avatar"
                        : "(none)";
         },
         "avatar", "(none)"},
        {"tooltip", [](auto& c) { return c.GetTooltipContentModel("tooltip_lures") ? "found" : "(none)"; },
         "found", "(none)"},
        {"event", [](auto& c) { return c.GetEventContentModel("ev_spring_chase") ? "found" : "(none)"; },
         "found", "(none)"},
        {"booster", [](auto& c) { return c.GetBoosterContentModel("booster_mire") ? "found" : "(none)"; },
         "found", "(none)"},
        {"progress of a location",
         [](auto& c) {
             // No record exists before a load, so the pointer is tested before its location is
             // read.
             auto p = c.GetProgressLocationContentModel("loc_frostreach");
             return p ? Text(p->location) : "(none)";
         },
         "loc_frostreach", "(none)"},
    };
    // Turns an exception into a text, so a row that should throw is compared like the others and
    // one that throws unexpectedly fails without ending the loop.
    auto run = [](const LookUp& row, const ContentSystem& c) {
        try {
            return row.answer(c);
        } catch (const std::exception&) {
            return std::string("(throws)");
        }
    };
    // Must run before LoadEdited, since both passes use the same system and nothing unloads the
    // model again.
    for (const auto& row : table)
        EXPECT_EQ(run(row, *content), row.before) << row.name << " before a load";
    LoadEdited();
    for (const auto& row : table)
        EXPECT_EQ(run(row, *content), row.loaded) << row.name;
}

TEST_F(ContentSystemLookUpTest, LureLevelsBuffNamesAndMissingEntries) {
    LoadEdited();
    auto boar = content->GetPreyContentModel("boar");
    // The model has no entry for level 0, so the system makes up a record: next level 1, no xp, no
    // spawn bonus, no ranges and a price of a single item that costs 0. Callers can treat it like
    // any other level.
    auto first = content->GetLureLevelContentModel(boar, 0);
    auto again = content->GetLureLevelContentModel("boar", 0);
    EXPECT_NE(first, again) << "level 0 is a fresh record on each call";
    EXPECT_EQ(first->nextLevel, 1);
    // Fatal checks guard each pointer and the item count before the lines below read through them.
    ASSERT_TRUE(first->reward);
    EXPECT_EQ(first->reward->xp, 0);
    ASSERT_TRUE(first->cost && first->cost->priceItems);
    ASSERT_EQ(first->cost->priceItems->size(), 1u);
    EXPECT_EQ((*first->cost->priceItems)[0].currency, ::Assets::Tarsk::Content::Model::PriceCurrency::SC);
    EXPECT_EQ((*first->cost->priceItems)[0].amount, 0);
    EXPECT_FALSE((*first->cost->priceItems)[0].externalId);
    EXPECT_EQ(first->spawnBonus, 0);
    EXPECT_FALSE(first->pointsRange);
    EXPECT_FALSE(first->healthRange);

    // Level n is entry n - 1, so level 1 is lureLevels[0]. The addresses are equal, so this is the
    // model's own record and not a copy, unlike level 0.
    EXPECT_EQ(content->GetLureLevelContentModel(boar, 1).get(), &boar->lureLevels[0]);
    EXPECT_TRUE(content->GetLureLevelContentModel(boar, 5));
    // Boar has five levels: 5 is the last valid one and 6 throws. An unknown prey gives null
    // instead of an exception.
    EXPECT_THROW(content->GetLureLevelContentModel(boar, 6), Engine::ArgumentOutOfRangeException);
    EXPECT_FALSE(content->GetLureLevelContentModel("yeti", 1));

    EXPECT_TRUE(content->GetBuffContentModel("Radar"));
    // Written as try and catch because the message matters as well as the type. ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        content->GetBuffContentModel("radar");
        ADD_FAILURE() << "a name in another case is no value";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Requested value 'radar' was not found.");
    }
    // With a model loaded, an unknown trait throws here, while GetWeaponTraitIndex answers -1 for
    // one.
    EXPECT_THROW(content->GetWeaponTraitUnlockLevel("w_carbine", "nothing"), Engine::KeyNotFoundException);
    EXPECT_FALSE(
        content->GetVanityItemContentModel<ContentRecords::Vanity::AvatarVanityItemContentModel>("nothing"));
}

TEST_F(ContentSystemLookUpTest, AModelWithoutItsDictionariesAnswersNone) {
    // An empty object is a valid model, so the load succeeds with every dictionary absent.
    ASSERT_TRUE(Finish(content->LoadLocal("{}")));
    // Shows that a model is present, so the answers below come from absent dictionaries and not
    // from an absent model.
    ASSERT_TRUE(content->Content());
    EXPECT_FALSE(content->GetLocationContentModel("loc_fernwood"));
    EXPECT_FALSE(content->GetBuffContentModel("Radar"));
    EXPECT_FALSE(content->GetVanityItemContentModel("avatar_hunter"));
    // The same values as before any load: the largest int for the feature and an empty text, not
    // an absent one, for the description.
    EXPECT_EQ(content->GetFeatureUnlockLevel(FeatureType::WEAPONS), 2147483647);
    EXPECT_EQ(content->GetRewardDescription(RewardSource::STORE), "");
    EXPECT_TRUE(content->GetPreyContentModelsByLocation("loc_fernwood").empty());
}

} // namespace

/*
 * Checks that enum values translate between their schema numbers and their names in code, as in
 * POWER_UPS and PowerUps. One table holds the expected schema name, number and code name of each
 * value, and the first test walks it against the descriptors and the descriptor-based functions
 * EnumName and EnumNumber. The other tests use the typed functions to pin case handling and
 * numbers that the schema does not declare. A value that is added, renamed or reordered in the
 * schema needs the same change in the table, or the first test fails.
 */
#include "messages/EnumNames.h"
#include "messages/MessagesReflection.h"
#include "messages/messages.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarsk::Messages {
namespace {

// The name in code drops the underscores and capitalizes each part: LAST_EVENT_TIERS_CLAIMED
// becomes LastEventTiersClaimed. A name without underscores is a single part, so XBUTTON becomes
// Xbutton, not XButton.
struct Value {
    const char* schemaName;
    // Not the same as the position in the list: EDITOR is the third Platform value but has number
    // 3, because 2 is left out.
    int number;
    const char* nameInCode;
};

struct Enumeration {
    // Includes the parent message for nested enumerations, as in "GrantedItemPackInfo.Source",
    // since the pool is searched by full name.
    const char* fullName;
    std::vector<Value> values;
};

// Every enumeration of the file with its values in declaration order and their names in code.
const std::vector<Enumeration>& Enumerations() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the callers.
    static const std::vector<Enumeration> all{
        {"Platform",
         {{"IOS", 0, "Ios"}, {"ANDROID", 1, "Android"}, {"EDITOR", 3, "Editor"}, {"OTHER", 4, "Other"}}},
        {"Store",
         {{"APP_STORE", 0, "AppStore"}, {"GOOGLE_PLAY", 1, "GooglePlay"}, {"EDITOR_MOCK", 2, "EditorMock"}}},
        {"VanityItemType", {{"AVATAR", 0, "Avatar"}}},
        {"ShopCategoryType",
         {{"OFFERS", 0, "Offers"},
          {"CURRENCIES", 1, "Currencies"},
          {"POWER_UPS", 2, "PowerUps"},
          {"BUNDLES", 3, "Bundles"},
          {"LURES", 4, "Lures"},
          {"WEAPONS", 5, "Weapons"}}},
        {"ShopItemSize",
         {{"SIZE_1_X_1", 0, "Size1X1"},
          {"SIZE_1_X_2", 1, "Size1X2"},
          {"SIZE_2_X_1", 2, "Size2X1"},
          {"SIZE_2_X_2", 3, "Size2X2"},
          {"SIZE_3_X_2", 4, "Size3X2"}}},
        {"Currency",
         {{"SC", 0, "Sc"},
          {"HC", 1, "Hc"},
          {"PREY_TOKEN", 2, "PreyToken"},
          {"WEAPON_TOKEN", 3, "WeaponToken"},
          {"IN_APP", 4, "InApp"}}},
        {"Buff",
         {{"RADAR", 0, "Radar"},
          {"PRECISION", 1, "Precision"},
          {"THREAT", 2, "Threat"},
          {"CLONE", 3, "Clone"},
          {"LUCK", 4, "Luck"}}},
        {"RateUsCloseType", {{"RATEUS", 0, "Rateus"}, {"XBUTTON", 1, "Xbutton"}, {"BLEND", 2, "Blend"}}},
        {"PlayerStatType",
         {{"HUNTED_PREYS", 0, "HuntedPreys"},
          {"MOST_HUNTED_PREY", 1, "MostHuntedPrey"},
          {"LAST_EVENT_TIERS_CLAIMED", 2, "LastEventTiersClaimed"},
          {"PREY_RANKINGS_IN_TOP", 3, "PreyRankingsInTop"},
          {"UNIQUE_LURES", 4, "UniqueLures"},
          {"DUELS_WON", 5, "DuelsWon"},
          {"DUELS_WON_STREAK", 6, "DuelsWonStreak"}}},
        {"BadgeType",
         {{"PLAYER_CROSS_PREY_RECORD", 0, "PlayerCrossPreyRecord"},
          {"PLAYER_PREY_RECORD", 1, "PlayerPreyRecord"},
          {"PREY_RANK_UP", 2, "PreyRankUp"},
          {"NEW_PREY", 3, "NewPrey"}}},
        {"ClubType", {{"OPEN", 0, "Open"}, {"CLOSED", 1, "Closed"}}},
        {"ClaimCurrentDuelReply.Result", {{"LOSS", 0, "Loss"}, {"DRAW", 1, "Draw"}, {"WIN", 2, "Win"}}},
        {"GrantedItemPackInfo.Source",
         {{"OTHER", 0, "Other"},
          {"LEVEL_UP", 1, "LevelUp"},
          {"EVENT_PROGRESS", 2, "EventProgress"},
          {"STORE", 3, "Store"},
          {"EVENT_RANKING", 4, "EventRanking"},
          {"LOCATION", 5, "Location"},
          {"MINIGAME", 6, "Minigame"}}},
        {"ClubWallEntryInfo.ClubWallEntryType",
         {{"CHAT", 0, "Chat"},
          {"EMOTE", 1, "Emote"},
          {"LEFT_NOTICE", 2, "LeftNotice"},
          {"JOINED_NOTICE", 3, "JoinedNotice"},
          {"REMOVED_NOTICE", 4, "RemovedNotice"},
          {"TOP_WORLD_PREY_NOTICE", 5, "TopWorldPreyNotice"},
          {"TOP_EVENT_NOTICE", 6, "TopEventNotice"},
          {"EVENT_THRESHOLD_NOTICE", 7, "EventThresholdNotice"},
          {"DONATION", 8, "Donation"},
          {"DUEL_NOTICE", 9, "DuelNotice"},
          {"UNKNOWN", 10, "Unknown"}}},
    };
    return all;
}

TEST(EnumNames, EveryValueHasItsNameInCodeBothWays) {
    // The pool finds nested enumerations by their full name, whereas the same lookup on the file
    // descriptor covers top-level ones only.
    const auto& pool = *MessagesReflection::Descriptor()->pool();
    for (const auto& enumeration : Enumerations()) {
        SCOPED_TRACE(enumeration.fullName);
        const auto* type = pool.FindEnumTypeByName(enumeration.fullName);
        ASSERT_NE(type, nullptr);
        // Catches values missing on either side and keeps the index into the expected values
        // within range.
        ASSERT_EQ(type->value_count(), static_cast<int>(enumeration.values.size()));
        for (int i = 0; i < type->value_count(); ++i) {
            const auto& expected = enumeration.values[i];
            SCOPED_TRACE(expected.schemaName);
            // value(i) goes by declaration order, so this also pins the order and not just the set
            // of values.
            EXPECT_EQ(type->value(i)->name(), expected.schemaName);
            EXPECT_EQ(type->value(i)->number(), expected.number);
            EXPECT_EQ(EnumName(*type, expected.number), expected.nameInCode);
            // The exact spelling has to be found under both settings of the last argument.
            EXPECT_EQ(EnumNumber(*type, expected.nameInCode, false), expected.number);
            EXPECT_EQ(EnumNumber(*type, expected.nameInCode, true), expected.number);
        }
    }
}

TEST(EnumNames, ExactMatchTellsCaseApartAndTheOtherDoesNot) {
    EXPECT_EQ(EnumName(RADAR), "Radar");
    EXPECT_EQ(EnumFromName<Buff>("Radar"), RADAR);
    EXPECT_EQ(EnumFromNameIgnoreCase<Buff>("Radar"), RADAR);
    for (const char* other : {"radar", "RADAR", "rAdAr"}) {
        SCOPED_TRACE(other);
        // An exact lookup reports a mere difference in case as no value, rather than falling back
        // to the looser match.
        EXPECT_EQ(EnumFromName<Buff>(other), std::nullopt);
        EXPECT_EQ(EnumFromNameIgnoreCase<Buff>(other), RADAR);
    }
    EXPECT_EQ(EnumFromName<ShopItemSize>("Size1X2"), SIZE_1_X_2);
    EXPECT_EQ(EnumFromNameIgnoreCase<ShopItemSize>("size1x2"), SIZE_1_X_2);
    // The schema name keeps its underscores, so it is no name in code under either match.
    EXPECT_EQ(EnumFromNameIgnoreCase<ShopItemSize>("SIZE_1_X_2"), std::nullopt);
    EXPECT_EQ(EnumFromName<Buff>(""), std::nullopt);
    // Ignoring case still compares the whole name: a known name with a letter appended does not
    // match.
    EXPECT_EQ(EnumFromNameIgnoreCase<Buff>("Radarx"), std::nullopt);
    EXPECT_EQ(EnumName(ClaimCurrentDuelReply::WIN), "Win");
    EXPECT_EQ(EnumFromName<ClubWallEntryInfo::ClubWallEntryType>("TopWorldPreyNotice"),
              ClubWallEntryInfo::TOP_WORLD_PREY_NOTICE);
}

TEST(EnumNames, UndeclaredNumberHasNoName) {
    // 2 lies in the gap between ANDROID with 1 and EDITOR with 3. Proto3 enumerations are open, so
    // a message can hold such a number.
    const auto two = static_cast<Platform>(2);
    EXPECT_EQ(EnumName(two), "2");
    // The digits that EnumName returns are not accepted back, so a round trip through the name
    // loses an undeclared number.
    EXPECT_EQ(EnumFromName<Platform>("2"), std::nullopt);
    EXPECT_EQ(EnumFromNameIgnoreCase<Platform>("2"), std::nullopt);
}

} // namespace
} // namespace Tarsk::Messages

/*
 * Collects game-wide settings in one record, SettingsContentModel, with the club and weapon groups
 * nested as optionals so that an absent group can be told from one filled with zeros. The club
 * group in turn nests emblems, emotes, per-rarity tables and the price of creating a club. Nothing
 * here computes or checks: the structs are data, and the ContentFields specialisations bind their
 * members to keys. A keyed table may lack entries, so a reader needs to test both the optional and
 * the lookup.
 */
#pragma once
// Global settings: stars, sensitivities, weapon and club rules, reward descriptions.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/content/AssetBundleEntry.h"
#include "game/content/ContentEnums.h"
#include "game/content/PreyTags.h"
#include "game/content/PriceContentModel.h"

namespace Tarsk::Content::Model::Settings {

struct WeaponsSettings {
    // The number of rerolls in a bulk trait reroll.
    int traitRerollBulkSize = 0;
};

struct ClubEmblem {
    std::optional<AssetBundleEntry> emblem;
    std::optional<std::string> id;
};

// Unlike emblems, which sit in a plain list, emotes are stored in a map under a text key and have
// an id too; the types do not make the key and the id agree.
struct ClubChatEmote {
    std::optional<AssetBundleEntry> emote;
    std::optional<std::string> id;
};

struct ClubsSettings {
    int changeMinLevelValue = 0;
    int clanWallChatMessageLimit = 0;
    std::optional<Engine::OrderedMap<std::string, ClubChatEmote>> clanWallEmotes;
    int clanWallEntriesBatchLimit = 0;
    // Ranks are keyed by text rather than by an enum, so the type does not limit which names may
    // appear.
    std::optional<Engine::OrderedMap<std::string, int>> clubMemberRanks;
    std::optional<std::vector<std::string>> clubsCountryList;
    // The price types live under a global Assets namespace. The leading :: starts the lookup
    // there, so a nearer namespace called Assets could not be picked by mistake.
    std::optional<::Assets::Tarsk::Content::Model::PriceContentModel> createCost;
    int donationRequestTTLInSeconds = 0;
    // This table and the two below are separate maps keyed by Rarity; an entry in one does not
    // imply one in the others, so RARE may have a size but no limit.
    std::optional<Engine::OrderedMap<Animals::Rarity, int>> donationSizePerRarity;
    std::optional<Engine::OrderedMap<Animals::Rarity, int>> donationsLimitsPerRarity;
    std::optional<Engine::OrderedMap<Animals::Rarity, int>> donationsScRewardPerRarity;
    std::optional<std::vector<std::string>> donationsUnlockedAnimals;
    std::optional<std::vector<ClubEmblem>> emblems;
    bool enableDuelShare = false;
    int maxClubNameChar = 0;
    int maxDescChar = 0;
    int maxMembersCount = 0;
    int minLevelMaxValue = 0;
    // A factor is found by its position, so the length of the list bounds the places that have
    // one; check an index against the size first.
    std::optional<std::vector<double>> powerFactorPerPlace;
    int searchLimit = 0;
    int searchNextPosition = 0;
    int showInactiveIndicatorTimeInSeconds = 0;
    int showRecentlyActiveIndicatorTimeInSeconds = 0;
};

struct SettingsContentModel {
    // Some members start at values other than zero: 11 stars, touch sensitivity 1 and joystick
    // sensitivity 10. A record built in code has these before anything is read, whereas
    // visibleLureLevels and keptSeasonsCount begin at 0.
    int preysMaxStars = 11;
    int visibleLureLevels = 0;
    std::optional<ClubsSettings> clubsSettings;
    float baseTouchSensitivity = 1;
    float baseJoystickSensitivity = 10;
    std::optional<WeaponsSettings> weaponsSettings;
    int keptSeasonsCount = 0;
    // Off until set; keptSeasonsCount is a separate number, and a value there does not turn this
    // on.
    bool seasonsEnabled = false;
    std::optional<std::string> defaultMinigame;
    // The text key describing rewards from each source.
    std::optional<Engine::OrderedMap<Enums::RewardSource, std::optional<std::string>>> rewardDescriptions;
};

} // namespace Tarsk::Content::Model::Settings

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::Settings::WeaponsSettings> {
    static constexpr std::string_view name = "WeaponsSettings";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Settings::WeaponsSettings::traitRerollBulkSize>(t, "traitRerollBulkSize");
    }
};
template <> struct ContentFields<Content::Model::Settings::ClubEmblem> {
    static constexpr std::string_view name = "ClubEmblem";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Settings::ClubEmblem::emblem>(t, "emblem");
        Member<&Content::Model::Settings::ClubEmblem::id>(t, "id");
    }
};
template <> struct ContentFields<Content::Model::Settings::ClubChatEmote> {
    static constexpr std::string_view name = "ClubChatEmote";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Settings::ClubChatEmote::emote>(t, "emote");
        Member<&Content::Model::Settings::ClubChatEmote::id>(t, "id");
    }
};
template <> struct ContentFields<Content::Model::Settings::ClubsSettings> {
    static constexpr std::string_view name = "ClubsSettings";
    // The lines follow the order of the struct, which makes a forgotten member easy to spot when
    // comparing the two.
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Settings::ClubsSettings;
        Member<&T::changeMinLevelValue>(t, "changeMinLevelValue");
        Member<&T::clanWallChatMessageLimit>(t, "clanWallChatMessageLimit");
        Member<&T::clanWallEmotes>(t, "clanWallEmotes");
        Member<&T::clanWallEntriesBatchLimit>(t, "clanWallEntriesBatchLimit");
        Member<&T::clubMemberRanks>(t, "clubMemberRanks");
        Member<&T::clubsCountryList>(t, "clubsCountryList");
        Member<&T::createCost>(t, "createCost");
        Member<&T::donationRequestTTLInSeconds>(t, "donationRequestTTLInSeconds");
        Member<&T::donationSizePerRarity>(t, "donationSizePerRarity");
        Member<&T::donationsLimitsPerRarity>(t, "donationsLimitsPerRarity");
        Member<&T::donationsScRewardPerRarity>(t, "donationsScRewardPerRarity");
        Member<&T::donationsUnlockedAnimals>(t, "donationsUnlockedAnimals");
        Member<&T::emblems>(t, "emblems");
        Member<&T::enableDuelShare>(t, "enableDuelShare");
        Member<&T::maxClubNameChar>(t, "maxClubNameChar");
        Member<&T::maxDescChar>(t, "maxDescChar");
        Member<&T::maxMembersCount>(t, "maxMembersCount");
        Member<&T::minLevelMaxValue>(t, "minLevelMaxValue");
        Member<&T::powerFactorPerPlace>(t, "powerFactorPerPlace");
        Member<&T::searchLimit>(t, "searchLimit");
        Member<&T::searchNextPosition>(t, "searchNextPosition");
        Member<&T::showInactiveIndicatorTimeInSeconds>(t, "showInactiveIndicatorTimeInSeconds");
        Member<&T::showRecentlyActiveIndicatorTimeInSeconds>(t, "showRecentlyActiveIndicatorTimeInSeconds");
    }
};
template <> struct ContentFields<Content::Model::Settings::SettingsContentModel> {
    static constexpr std::string_view name = "SettingsContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Settings::SettingsContentModel;
        Member<&T::preysMaxStars>(t, "preysMaxStars");
        Member<&T::visibleLureLevels>(t, "visibleLureLevels");
        // The nested groups have ContentFields specialisations of their own, which stand before
        // this one so that they are declared by the time they are needed.
        Member<&T::clubsSettings>(t, "clubsSettings");
        Member<&T::baseTouchSensitivity>(t, "baseTouchSensitivity");
        Member<&T::baseJoystickSensitivity>(t, "baseJoystickSensitivity");
        Member<&T::weaponsSettings>(t, "weaponsSettings");
        Member<&T::keptSeasonsCount>(t, "keptSeasonsCount");
        Member<&T::seasonsEnabled>(t, "seasonsEnabled");
        Member<&T::defaultMinigame>(t, "defaultMinigame");
        Member<&T::rewardDescriptions>(t, "rewardDescriptions");
    }
};
} // namespace Tarsk::Utils

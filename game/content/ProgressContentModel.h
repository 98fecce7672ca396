/*
 * Gathers the progression rules into one record, ProgressContentModel, built from the smaller
 * records above it. Locations and rewards carry item packs by value, and feature unlocks are keyed
 * by an enum whose names are tabled below. Each record has a ContentFields specialisation that
 * binds members to their key texts, so the structs stay plain data without behaviour. Members are
 * bound one by one: a new member also needs its own line in Declare.
 */
#pragma once
// The player's progression: levels, location unlocks, level rewards, starting items, feature unlocks.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/content/ItemPackContentModel.h"

namespace Tarsk::Content::Model::Minigame {

struct LevelsProgressContentModel {
    int xp = 0;
};

} // namespace Tarsk::Content::Model::Minigame

namespace Tarsk::Content::Model::Locations {

// Both levels are independent numbers; the type does not require foreshadowingLevel to be at or
// below unlockLevel.
struct ProgressLocationContentModel {
    std::optional<std::string> location;
    int unlockLevel = 0;
    int foreshadowingLevel = 0;
    // Held inside the record, so ItemPackContentModel must be a complete type here. An empty
    // optional means there is no pack, which differs from a pack with nothing in it.
    std::optional<Items::ItemPackContentModel> reward;
};

} // namespace Tarsk::Content::Model::Locations

namespace Tarsk::Content::Model::Player {

struct ProgressRewardContentModel {
    std::optional<Items::ItemPackContentModel> reward;
    // The player level that grants it.
    int unlockLevel = 0;
};

// The meaning of count depends on type: with count 5, PLAYER_LEVEL asks for level 5 while
// HUNTS_COUNT asks for 5 hunts. A default-built criterion is PLAYER_LEVEL with 0.
struct UnlockFeatureCriteriaContentModel {
    enum class UnlockConditionType { PLAYER_LEVEL, HUNTS_COUNT };

    // The player level or the number of hunts at which the feature opens.
    int count = 0;
    UnlockConditionType type{};
};

struct ProgressContentModel {
    // Serves as the key of unlockFeatureCriteria; a further feature needs an enumerator here and
    // an entry in the names table.
    enum class FeatureType { WEAPONS };

    // Indexed by player level, from 0.
    std::optional<std::vector<Minigame::LevelsProgressContentModel>> levels;
    std::optional<std::vector<Locations::ProgressLocationContentModel>> locationsProgress;
    std::optional<std::vector<ProgressRewardContentModel>> progressRewards;
    int rewardedHuntsLimit = 0;
    int rewardedHuntsResetOffset = 0;
    std::optional<std::string> startingLure;
    std::optional<std::string> startingLocation;
    std::optional<std::string> startingWeapon;
    // Three cases to keep apart: no map at all, a map without the feature, and a map with its
    // criterion.
    std::optional<Engine::OrderedMap<FeatureType, UnlockFeatureCriteriaContentModel>> unlockFeatureCriteria;
};

} // namespace Tarsk::Content::Model::Player

namespace Tarsk::Utils {
namespace ContentPlayer = Content::Model::Player;

// An explicit specialisation has to be seen before its first use, so a source that handles these
// enums should include this header rather than only name the types.
template <>
struct ContentEnum<ContentPlayer::ProgressContentModel::FeatureType>
    : NamedContentEnum<ContentEnum<ContentPlayer::ProgressContentModel::FeatureType>> {
    static constexpr std::string_view name = "FeatureType";
    static constexpr EnumName names[] = {{"WEAPONS", 0}};
};
template <>
struct ContentEnum<ContentPlayer::UnlockFeatureCriteriaContentModel::UnlockConditionType>
    : NamedContentEnum<ContentEnum<ContentPlayer::UnlockFeatureCriteriaContentModel::UnlockConditionType>> {
    static constexpr std::string_view name = "UnlockConditionType";
    static constexpr EnumName names[] = {{"PLAYER_LEVEL", 0}, {"HUNTS_COUNT", 1}};
};
template <> struct ContentFields<Content::Model::Minigame::LevelsProgressContentModel> {
    static constexpr std::string_view name = "LevelsProgressContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Minigame::LevelsProgressContentModel::xp>(t, "xp");
    }
};
template <> struct ContentFields<Content::Model::Locations::ProgressLocationContentModel> {
    static constexpr std::string_view name = "ProgressLocationContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Locations::ProgressLocationContentModel;
        Member<&T::location>(t, "location");
        Member<&T::unlockLevel>(t, "unlockLevel");
        Member<&T::foreshadowingLevel>(t, "foreshadowingLevel");
        Member<&T::reward>(t, "reward");
    }
};
template <> struct ContentFields<ContentPlayer::ProgressRewardContentModel> {
    static constexpr std::string_view name = "ProgressRewardContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentPlayer::ProgressRewardContentModel::reward>(t, "reward");
        Member<&ContentPlayer::ProgressRewardContentModel::unlockLevel>(t, "unlockLevel");
    }
};
template <> struct ContentFields<ContentPlayer::UnlockFeatureCriteriaContentModel> {
    static constexpr std::string_view name = "UnlockFeatureCriteriaContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentPlayer::UnlockFeatureCriteriaContentModel::count>(t, "count");
        Member<&ContentPlayer::UnlockFeatureCriteriaContentModel::type>(t, "type");
    }
};
template <> struct ContentFields<ContentPlayer::ProgressContentModel> {
    static constexpr std::string_view name = "ProgressContentModel";
    // The text is passed apart from the member pointer, so renaming a member leaves the key as it
    // is, while changing the text changes which key the member is bound to.
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = ContentPlayer::ProgressContentModel;
        Member<&T::levels>(t, "levels");
        Member<&T::locationsProgress>(t, "locationsProgress");
        Member<&T::progressRewards>(t, "progressRewards");
        Member<&T::rewardedHuntsLimit>(t, "rewardedHuntsLimit");
        Member<&T::rewardedHuntsResetOffset>(t, "rewardedHuntsResetOffset");
        Member<&T::startingLure>(t, "startingLure");
        Member<&T::startingLocation>(t, "startingLocation");
        Member<&T::startingWeapon>(t, "startingWeapon");
        Member<&T::unlockFeatureCriteria>(t, "unlockFeatureCriteria");
    }
};
} // namespace Tarsk::Utils

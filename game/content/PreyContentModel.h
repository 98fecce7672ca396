/*
 * Groups the records that describe a prey and binds them to their data names. PreyContentModel is
 * the root: it owns its lure levels and its scenarios by value, and each scenario in turn owns a
 * list of elements that refer to preys by id. Locations, weapons and tokens are likewise referred
 * to by string id rather than by pointer, so nothing here proves that a target exists. The
 * ContentFields specializations in the second half mirror the structs member for member and must
 * be changed together with them.
 */
#pragma once
// A prey (a hunted animal) with its lure levels and spawn scenarios; prey tokens and tag descriptions.
#include <optional>
#include <string>
#include <vector>

#include "game/content/AssetBundleEntry.h"
#include "game/content/PreyTags.h"
#include "game/content/PriceContentModel.h"
#include "game/content/Range.h"

namespace Tarsk::Content::Model {

struct LureLevelRewardContentModel {
    // Experience granted for the upgrade.
    int xp = 0;
};

// One level of a prey's lure; level 0 has no record.
struct LureLevelContentModel {
    // Both ranges are optional, so a level may lack either one; test before reading the bounds.
    // Points use Range, while health uses FloatRange.
    std::optional<Range> pointsRange;
    std::optional<FloatRange> healthRange;
    // Starts at 0, the same number as the level that has no record, so an unset value cannot be
    // told from a stored 0.
    int nextLevel = 0;
    // The price of upgrading to this level.
    std::optional<::Assets::Tarsk::Content::Model::PriceContentModel> cost;
    // Absent when the level carries no reward record, which is distinct from a reward whose xp is
    // 0.
    std::optional<LureLevelRewardContentModel> reward;
    float spawnBonus = 0;
};

} // namespace Tarsk::Content::Model

namespace Tarsk::Content::Model::Animals {

// Names a prey by id instead of holding its record, which keeps PreyContentModel from containing
// itself through its scenarios.
struct ScenarioPreyElementContentModel {
    std::optional<std::string> preyId;
    // A double, unlike the scenario's integer weight; the record does not limit its range or make
    // the chances in a list add up to anything.
    double spawnChance = 0;
};

// A weight has meaning only beside those of the other scenarios in the same list: as relative
// chances, weights 1 and 3 stand for a quarter and three quarters. Such a division needs a total
// above 0, and the default weight is 0.
struct LureScenarioContentModel {
    std::optional<std::vector<ScenarioPreyElementContentModel>> preys;
    // Relative chance of the scenario.
    int weight = 0;
};

// Since level 0 has no record, level n sits at lureLevels[n - 1]: level 3 is element 2. Level 0
// has to be handled before subtracting, and a level above lureLevels.size() has no element.
struct PreyContentModel {
    std::optional<std::string> id;
    std::optional<AssetBundleEntry> assetBundle;
    std::optional<std::string> descriptionId;
    std::optional<AssetBundleEntry> iconPrey;
    std::optional<AssetBundleEntry> iconSmall;
    std::optional<AssetBundleEntry> iconTypeBig;
    std::optional<AssetBundleEntry> iconTypeSmall;
    std::optional<AssetBundleEntry> iconCard;
    std::optional<std::string> locationId;
    // As the name says, this and the rush speed are for a prey whose animator does not supply the
    // speed. Both start at 0, so without data they describe no movement.
    float stealthMovementSpeedIfNotOnAnimator = 0;
    float rushMovementSpeedIfNotOnAnimator = 0;
    float comboHp = 0;
    // Levels 1, 2, ... in order.
    std::vector<LureLevelContentModel> lureLevels;
    float weakPointHitReceivedDamageModifier = 0;
    // Value-initialized to the enum's zero value, so the member is never indeterminate even when
    // data leaves it out.
    Rarity rarity{};
    std::optional<std::string> titleId;
    std::optional<std::string> weaponId;
    PreyTags tags{};
    std::optional<std::string> preyTokenId;
    float slowDownPercentOnHit = 0;
    float slowDownOnHitDuration = 0;
    float minForceForFullFlinch = 0;
    float minStaggerForStun = 0;
    float staggerDrainPerSecond = 0;
    float stunDuration = 0;
    float damage = 0;
    // Optional, unlike lureLevels: here a missing list and an empty one are distinct, while absent
    // lure levels can only appear as an empty vector.
    std::optional<std::vector<LureScenarioContentModel>> scenarios;
    float projectileSpeed = 0;
    // The lower and upper bounds are independent floats; the record does not keep this one at or
    // below the next.
    float staticRangedMinIdleBetweenAttacks = 0;
    float staticRangedMaxIdleBetweenAttacks = 0;
};

// The record that a prey's preyTokenId is matched against by id, so several preys can share one
// token.
struct PreyTokenContentModel {
    std::optional<std::string> id;
    std::optional<std::string> nameId;
    std::optional<AssetBundleEntry> smallIcon;
};

// Keyed by a PreyTags value rather than by a string id as the prey and token records are.
struct PreyTagDescriptionContentModel {
    PreyTags id{};
    // Both icons are plain strings here, whereas the token's smallIcon is an AssetBundleEntry, so
    // the two cannot be handled by the same code.
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
    // The tag's name text or its text key.
    std::optional<std::string> translation;
};

} // namespace Tarsk::Content::Model::Animals

namespace Tarsk::Utils {
// Like every ContentFields specialization, this must be visible before anything instantiates the
// template for its type.
template <> struct ContentFields<Content::Model::LureLevelRewardContentModel> {
    static constexpr std::string_view name = "LureLevelRewardContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::LureLevelRewardContentModel::xp>(t, "xp");
    }
};
template <> struct ContentFields<Content::Model::LureLevelContentModel> {
    static constexpr std::string_view name = "LureLevelContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::LureLevelContentModel;
        Member<&T::pointsRange>(t, "pointsRange");
        Member<&T::healthRange>(t, "healthRange");
        Member<&T::nextLevel>(t, "nextLevel");
        // The nested record is bound as a single member; its own fields are not listed here.
        Member<&T::cost>(t, "cost");
        Member<&T::reward>(t, "reward");
        Member<&T::spawnBonus>(t, "spawnBonus");
    }
};
template <> struct ContentFields<Content::Model::Animals::ScenarioPreyElementContentModel> {
    static constexpr std::string_view name = "ScenarioPreyElementContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Animals::ScenarioPreyElementContentModel::preyId>(t, "preyId");
        Member<&Content::Model::Animals::ScenarioPreyElementContentModel::spawnChance>(t, "spawnChance");
    }
};
template <> struct ContentFields<Content::Model::Animals::LureScenarioContentModel> {
    static constexpr std::string_view name = "LureScenarioContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Animals::LureScenarioContentModel::preys>(t, "preys");
        Member<&Content::Model::Animals::LureScenarioContentModel::weight>(t, "weight");
    }
};
// Member takes the member pointer as a template argument, so a misspelled member fails to compile.
// The string beside it is not checked against the member, so a typo there compiles and binds the
// wrong name.
template <> struct ContentFields<Content::Model::Animals::PreyContentModel> {
    static constexpr std::string_view name = "PreyContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Animals::PreyContentModel;
        Member<&T::id>(t, "id");
        Member<&T::assetBundle>(t, "assetBundle");
        Member<&T::descriptionId>(t, "descriptionId");
        Member<&T::iconPrey>(t, "iconPrey");
        Member<&T::iconSmall>(t, "iconSmall");
        Member<&T::iconTypeBig>(t, "iconTypeBig");
        Member<&T::iconTypeSmall>(t, "iconTypeSmall");
        Member<&T::iconCard>(t, "iconCard");
        Member<&T::locationId>(t, "locationId");
        Member<&T::stealthMovementSpeedIfNotOnAnimator>(t, "stealthMovementSpeedIfNotOnAnimator");
        Member<&T::rushMovementSpeedIfNotOnAnimator>(t, "rushMovementSpeedIfNotOnAnimator");
        Member<&T::comboHp>(t, "comboHp");
        Member<&T::lureLevels>(t, "lureLevels");
        Member<&T::weakPointHitReceivedDamageModifier>(t, "weakPointHitReceivedDamageModifier");
        Member<&T::rarity>(t, "rarity");
        // Lower-case here, while LocationContentModel uses "TitleId"; keep each spelling as its
        // own data has it.
        Member<&T::titleId>(t, "titleId");
        Member<&T::weaponId>(t, "weaponId");
        Member<&T::tags>(t, "tags");
        Member<&T::preyTokenId>(t, "preyTokenId");
        Member<&T::slowDownPercentOnHit>(t, "slowDownPercentOnHit");
        Member<&T::slowDownOnHitDuration>(t, "slowDownOnHitDuration");
        Member<&T::minForceForFullFlinch>(t, "minForceForFullFlinch");
        Member<&T::minStaggerForStun>(t, "minStaggerForStun");
        Member<&T::staggerDrainPerSecond>(t, "staggerDrainPerSecond");
        Member<&T::stunDuration>(t, "stunDuration");
        Member<&T::damage>(t, "damage");
        Member<&T::scenarios>(t, "scenarios");
        Member<&T::projectileSpeed>(t, "projectileSpeed");
        Member<&T::staticRangedMinIdleBetweenAttacks>(t, "staticRangedMinIdleBetweenAttacks");
        Member<&T::staticRangedMaxIdleBetweenAttacks>(t, "staticRangedMaxIdleBetweenAttacks");
    }
};
template <> struct ContentFields<Content::Model::Animals::PreyTokenContentModel> {
    static constexpr std::string_view name = "PreyTokenContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Animals::PreyTokenContentModel::id>(t, "id");
        Member<&Content::Model::Animals::PreyTokenContentModel::nameId>(t, "nameId");
        Member<&Content::Model::Animals::PreyTokenContentModel::smallIcon>(t, "smallIcon");
    }
};
template <> struct ContentFields<Content::Model::Animals::PreyTagDescriptionContentModel> {
    static constexpr std::string_view name = "PreyTagDescriptionContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Animals::PreyTagDescriptionContentModel;
        Member<&T::id>(t, "id");
        Member<&T::smallIcon>(t, "smallIcon");
        Member<&T::largeIcon>(t, "largeIcon");
        Member<&T::translation>(t, "translation");
    }
};
} // namespace Tarsk::Utils

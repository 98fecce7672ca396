/*
 * Describes how kills and hits earn score and combo charge, as plain numbers with no calculation.
 * ScoringSettings holds the bonuses and charges per kind of kill or hit, plus the combo levels
 * that pair a needed charge with a score multiplier. WeaponContentModel carries it as an optional
 * member and ScoringSettingsSO wraps it as an asset, so a change of fields here reaches both.
 */
#pragma once
// The minigame's scoring rules with a weapon.
#include <optional>
#include <vector>

#include "game/content/ContentRecordFields.h"

namespace Tarsk::Content::Model::Minigame {

// Levels are not sorted or checked here, so a search for the highest level reached should not
// assume ascending chargesRequired unless the data is known to be sorted.
struct ComboLevel {
    int chargesRequired = 0;
    int percentScoreMultiplier = 0;
};

// Percent fields are whole percentages; charge fields are combo charge points.
struct ScoringSettings {
    // The one fractional number; the percentages and charges below it are ints and cannot hold
    // half a point.
    float comboTimeout = 0;
    int barrierScorePercentMultiplier = 0;
    int baseKillCharge = 0;
    int stealthKillPercentScoreBonus = 0;
    int stealthKillCharge = 0;
    int weakPointKillPercentScoreBonus = 0;
    int weakPointKillCharge = 0;
    int weakPointHitCharge = 0;
    int weakPointHitPercentScoreBonus = 0;
    int primaryKillPercentScoreBonus = 0;
    int primaryKillCharge = 0;
    std::optional<std::vector<ComboLevel>> comboLevels;
};

} // namespace Tarsk::Content::Model::Minigame

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::Minigame::ComboLevel> {
    static constexpr std::string_view name = "ComboLevel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Minigame::ComboLevel::chargesRequired>(t, "chargesRequired");
        Member<&Content::Model::Minigame::ComboLevel::percentScoreMultiplier>(t, "percentScoreMultiplier");
    }
};
template <> struct ContentFields<Content::Model::Minigame::ScoringSettings> {
    static constexpr std::string_view name = "ScoringSettings";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Minigame::ScoringSettings;
        Member<&T::comboTimeout>(t, "comboTimeout");
        Member<&T::barrierScorePercentMultiplier>(t, "barrierScorePercentMultiplier");
        Member<&T::baseKillCharge>(t, "baseKillCharge");
        Member<&T::stealthKillPercentScoreBonus>(t, "stealthKillPercentScoreBonus");
        Member<&T::stealthKillCharge>(t, "stealthKillCharge");
        Member<&T::weakPointKillPercentScoreBonus>(t, "weakPointKillPercentScoreBonus");
        Member<&T::weakPointKillCharge>(t, "weakPointKillCharge");
        Member<&T::weakPointHitCharge>(t, "weakPointHitCharge");
        Member<&T::weakPointHitPercentScoreBonus>(t, "weakPointHitPercentScoreBonus");
        Member<&T::primaryKillPercentScoreBonus>(t, "primaryKillPercentScoreBonus");
        Member<&T::primaryKillCharge>(t, "primaryKillCharge");
        Member<&T::comboLevels>(t, "comboLevels");
    }
};
} // namespace Tarsk::Utils

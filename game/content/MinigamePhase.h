/*
 * Defines the ordered phases and the table that ties each phase name to its number.
 */
#pragma once
// The phases of a hunt.
#include "game/content/ContentRecordFields.h"

namespace Tarsk::Systems {

enum class MinigamePhase { Preparation, Stealth, Rush, Cutscene, End };

} // namespace Tarsk::Systems

namespace Tarsk::Utils {
template <>
struct ContentEnum<Systems::MinigamePhase> : NamedContentEnum<ContentEnum<Systems::MinigamePhase>> {
    static constexpr std::string_view name = "MinigamePhase";
    // The numbers repeat the enumerators' implicit values, so Cutscene, the fourth, is 3;
    // inserting a phase means renumbering here.
    static constexpr EnumName names[] = {
        {"Preparation", 0}, {"Stealth", 1}, {"Rush", 2}, {"Cutscene", 3}, {"End", 4}};
};
} // namespace Tarsk::Utils

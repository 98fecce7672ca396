/*
 * Defines enums used by the content records and, for each, a table from names to numbers. A
 * ContentEnum specialization passes itself to NamedContentEnum, which gives that base access to
 * name and names. The number in a row must equal the enumerator's value, so an enum and its table
 * have to be edited together.
 */
#pragma once
// Enumerations shared across the content. The content Currency is not the wire Currency: its values
// come in another order.
#include "game/content/ContentRecordFields.h"

namespace Tarsk::Content::Model::Enums {

// Enumerators count up from 0, so inserting one in the middle shifts those after it: PREY_TOKEN is
// 3 as the fourth entry, and would become 4 here and need the same change in its row.
enum class Currency { SC, HC, IN_APP, PREY_TOKEN, WEAPON_TOKEN };
// NONE comes first so that a value-initialised member, which holds 0, means no dynamic pool.
enum class DynamicPool { NONE, LOCATION, AVAILABLE_LOCATIONS };
enum class RewardSource { LEVEL_UP, OTHER, STORE, EVENT_PROGRESS, EVENT_RANKING, LOCATION, MINIGAME };
enum class BuffType { SONAR, SPEED, WEIGHT, CLONE, LUCK, STEADY_HAND };

} // namespace Tarsk::Content::Model::Enums

namespace Tarsk::Utils {
template <>
struct ContentEnum<Content::Model::Enums::Currency>
    : NamedContentEnum<ContentEnum<Content::Model::Enums::Currency>> {
    static constexpr std::string_view name = "Currency";
    // An enumerator missing from this list would have a value but no name to be found by.
    static constexpr EnumName names[] = {
        {"SC", 0}, {"HC", 1}, {"IN_APP", 2}, {"PREY_TOKEN", 3}, {"WEAPON_TOKEN", 4}};
};
template <>
struct ContentEnum<Content::Model::Enums::DynamicPool>
    : NamedContentEnum<ContentEnum<Content::Model::Enums::DynamicPool>> {
    static constexpr std::string_view name = "DynamicPool";
    static constexpr EnumName names[] = {{"NONE", 0}, {"LOCATION", 1}, {"AVAILABLE_LOCATIONS", 2}};
};
template <>
struct ContentEnum<Content::Model::Enums::RewardSource>
    : NamedContentEnum<ContentEnum<Content::Model::Enums::RewardSource>> {
    static constexpr std::string_view name = "RewardSource";
    // The rows follow the declaration, from LEVEL_UP at 0 to MINIGAME at 6.
    static constexpr EnumName names[] = {{"LEVEL_UP", 0},       {"OTHER", 1},         {"STORE", 2},
                                         {"EVENT_PROGRESS", 3}, {"EVENT_RANKING", 4}, {"LOCATION", 5},
                                         {"MINIGAME", 6}};
};
template <>
struct ContentEnum<Content::Model::Enums::BuffType>
    : NamedContentEnum<ContentEnum<Content::Model::Enums::BuffType>> {
    static constexpr std::string_view name = "BuffType";
    // These names belong to the content's own BuffType, a separate enum from the wire Buff that
    // selects a buff record's kind.
    static constexpr EnumName names[] = {{"SONAR", 0}, {"SPEED", 1}, {"WEIGHT", 2},
                                         {"CLONE", 3}, {"LUCK", 4},  {"STEADY_HAND", 5}};
};
} // namespace Tarsk::Utils

#pragma once
// Prey rarity and prey tags. Tags are flags with a JSON form of their own (PreyTagsConverter): an array
// of tags, or a text of names joined by commas, or a number; names match case-sensitively.
#include "game/content/ContentRecordFields.h"

namespace Tarsk::Content::Model::Animals {

enum class Rarity { COMMON, RARE, EPIC, MYTHIC, LEGENDARY };

enum class PreyTags { SMALL = 1, BIG = 2, HUMANOID = 4, ANIMAL = 8, MUTANT = 16, FLYING = 32, RANGED = 64 };

constexpr PreyTags operator|(PreyTags a, PreyTags b) {
    return static_cast<PreyTags>(static_cast<int>(a) | static_cast<int>(b));
}

struct PreyTagsExtensions {
    // At least one bit in common.
    static bool HasFlagFast(PreyTags value, PreyTags flag) {
        return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
    }
    // Every bit of flags set in value; empty flags are always contained.
    static bool HasExactFlagsFast(PreyTags value, PreyTags flags) {
        return (static_cast<int>(value) & static_cast<int>(flags)) == static_cast<int>(flags);
    }
};

} // namespace Tarsk::Content::Model::Animals

namespace Tarsk::Utils {

template <>
struct ContentEnum<Content::Model::Animals::Rarity>
    : NamedContentEnum<ContentEnum<Content::Model::Animals::Rarity>> {
    static constexpr std::string_view name = "Rarity";
    static constexpr EnumName names[] = {
        {"COMMON", 0}, {"RARE", 1}, {"EPIC", 2}, {"MYTHIC", 3}, {"LEGENDARY", 4}};
};
template <>
struct ContentEnum<Content::Model::Animals::PreyTags>
    : NamedContentEnum<ContentEnum<Content::Model::Animals::PreyTags>> {
    static constexpr std::string_view name = "PreyTags";
    static constexpr EnumName names[] = {{"SMALL", 1},   {"BIG", 2},     {"HUMANOID", 4}, {"ANIMAL", 8},
                                         {"MUTANT", 16}, {"FLYING", 32}, {"RANGED", 64}};
};

// Reads prey tags wherever a PreyTags value stands: an array is the union of its elements (each read
// the same way); null and [] are no tags; any other value goes by its text form, case-sensitively
// ("BIG", "BIG, RANGED", "66"). An object fails.
class PreyTagsConverter {
public:
    static Content::Model::Animals::PreyTags ReadJson(const ContentJson& json, const ReadPath& path);
};

template <> struct ContentValue<Content::Model::Animals::PreyTags> {
    static void Read(Content::Model::Animals::PreyTags& value, const ContentJson& json,
                     const ReadPath& path) {
        value = PreyTagsConverter::ReadJson(json, path);
    }
};

} // namespace Tarsk::Utils

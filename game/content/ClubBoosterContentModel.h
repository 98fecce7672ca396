/*
 * Stores one club booster as read from the content, with its thresholds as a nested list of
 * records. The structs neither compare the stamps nor sort the thresholds, so code that depends on
 * an order has to establish it. Two field tables bind the members to JSON names, one for each
 * struct.
 */
#pragma once
// A club booster: time stamps of its announcement, start and end, and its reward thresholds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentRecordFields.h"

namespace Tarsk::Content::Model::Clubs {

// Pairs a threshold value with a level and an optional reward, which is referred to by id and not
// embedded.
struct ClubBoosterThresholdContentModel {
    int level = 0;
    // A reward id.
    std::optional<std::string> reward;
    int threshold = 0;
};

struct ClubBoosterContentModel {
    // The three stamps are 64-bit, so values above 2147483647 fit; a stamp left at its default
    // cannot be told from a stored 0.
    std::int64_t announcement = 0;
    std::int64_t end = 0;
    std::optional<std::string> id;
    std::int64_t start = 0;
    std::optional<std::vector<ClubBoosterThresholdContentModel>> thresholds;
};

} // namespace Tarsk::Content::Model::Clubs

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::Clubs::ClubBoosterThresholdContentModel> {
    static constexpr std::string_view name = "ClubBoosterThresholdContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Clubs::ClubBoosterThresholdContentModel::level>(t, "level");
        Member<&Content::Model::Clubs::ClubBoosterThresholdContentModel::reward>(t, "reward");
        Member<&Content::Model::Clubs::ClubBoosterThresholdContentModel::threshold>(t, "threshold");
    }
};
// The strings are what ties the members to the JSON, so renaming a member leaves the content
// format as it is, while changing a string alters it.
template <> struct ContentFields<Content::Model::Clubs::ClubBoosterContentModel> {
    static constexpr std::string_view name = "ClubBoosterContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Clubs::ClubBoosterContentModel;
        Member<&T::announcement>(t, "announcement");
        Member<&T::end>(t, "end");
        Member<&T::id>(t, "id");
        Member<&T::start>(t, "start");
        Member<&T::thresholds>(t, "thresholds");
    }
};
} // namespace Tarsk::Utils

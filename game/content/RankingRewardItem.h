/*
 * Pairs a ranking place with an optional item pack and binds both to their keys.
 */
#pragma once
// The reward of a ranking place.
#include <optional>

#include "game/content/ItemPackContentModel.h"

namespace Tarsk::Content::Model {

// The type does not keep places unique, so a list may hold two entries for one place.
struct RankingRewardItem {
    int place = 0;
    std::optional<Items::ItemPackContentModel> reward;
};

} // namespace Tarsk::Content::Model

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::RankingRewardItem> {
    static constexpr std::string_view name = "RankingRewardItem";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::RankingRewardItem::place>(t, "place");
        Member<&Content::Model::RankingRewardItem::reward>(t, "reward");
    }
};
} // namespace Tarsk::Utils

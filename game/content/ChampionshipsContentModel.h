/*
 * Holds the championship settings as read from the content: a list of baskets and two integers
 * that apply to the whole. Callers pick a basket with getBasket and read its members directly. The
 * records do no checking of their own, and the two field tables at the end bind their members to
 * JSON names.
 */
#pragma once
// Championships: baskets of players by level, with their prey and rewards.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/RankingRewardItem.h"

namespace Tarsk::Content::Model {

// One basket. It stores a lower bound on the level but no upper one, so a range has to come from
// comparing it with other baskets.
struct ChampionshipsBasketContentModel {
    int bucketSize = 0;
    // Without an id the basket cannot be found through getBasket.
    std::optional<std::string> id;
    // Location ids.
    std::optional<std::vector<std::string>> locations;
    // Prey ids.
    std::optional<std::vector<std::string>> mandatoryPreys;
    int minLevel = 0;
    int preysCount = 0;
    std::optional<std::vector<RankingRewardItem>> rewards;
};

} // namespace Tarsk::Content::Model

namespace Tarsk::Content::Model::Championship {

struct ChampionshipsContentModel {
    // An absent list and an empty one both make getBasket return nullptr.
    std::optional<std::vector<ChampionshipsBasketContentModel>> baskets;
    int duration = 0;
    int midnightOffset = 0;

    // The first basket of that id; nullptr when none has it.
    const ChampionshipsBasketContentModel* getBasket(std::string_view basketId) const;
};

} // namespace Tarsk::Content::Model::Championship

namespace Tarsk::Utils {
// The table for one element of the baskets list, separate from that of the record which holds the
// list.
template <> struct ContentFields<Content::Model::ChampionshipsBasketContentModel> {
    static constexpr std::string_view name = "ChampionshipsBasketContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::ChampionshipsBasketContentModel;
        Member<&T::bucketSize>(t, "bucketSize");
        Member<&T::id>(t, "id");
        Member<&T::locations>(t, "locations");
        Member<&T::mandatoryPreys>(t, "mandatoryPreys");
        Member<&T::minLevel>(t, "minLevel");
        Member<&T::preysCount>(t, "preysCount");
        Member<&T::rewards>(t, "rewards");
    }
};
template <> struct ContentFields<Content::Model::Championship::ChampionshipsContentModel> {
    static constexpr std::string_view name = "ChampionshipsContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Championship::ChampionshipsContentModel;
        Member<&T::baskets>(t, "baskets");
        Member<&T::duration>(t, "duration");
        Member<&T::midnightOffset>(t, "midnightOffset");
    }
};
} // namespace Tarsk::Utils

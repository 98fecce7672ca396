/*
 * Holds one booster as read from the content. The record has no logic of its own; its
 * ContentFields table binds the members to their JSON names. The optional members can tell an
 * absent value from an empty one, while the totals and the pool setting are plain values with
 * defaults.
 */
#pragma once
// A booster (card pack): guaranteed rarities, a static pool and a dynamic one, ranged currencies.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/content/AssetBundleEntry.h"
#include "game/content/ItemPackContentModel.h"
#include "game/content/PreyTags.h"

namespace Tarsk::Content::Model::Items {

struct BoosterContentModel {
    // The braces zero the value, which is DynamicPool::NONE.
    Enums::DynamicPool dynamicPool{};
    // Maps a rarity to an int; an empty optional means there is no map at all, which differs from
    // a map with no entries.
    std::optional<Engine::OrderedMap<Animals::Rarity, int>> guaranteedCardRarities;
    std::optional<Engine::OrderedMap<Animals::Rarity, int>> guaranteedPreyTokenRarities;
    std::optional<std::vector<RangeCurrencyItem>> currencies;
    std::optional<AssetBundleEntry> iconAssetBundle;
    std::optional<std::string> id;
    // A location id.
    std::optional<std::string> location;
    std::optional<std::string> nameLockitId;
    // Prey ids.
    std::optional<std::vector<std::string>> staticPool;
    int totalCards = 0;
    int totalPreyTokens = 0;
};

} // namespace Tarsk::Content::Model::Items

namespace Tarsk::Utils {
// Each line of Declare ties one member to its JSON name, so a member added to the struct needs a
// line here to be part of the table.
template <> struct ContentFields<Content::Model::Items::BoosterContentModel> {
    static constexpr std::string_view name = "BoosterContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Items::BoosterContentModel;
        Member<&T::dynamicPool>(t, "dynamicPool");
        Member<&T::guaranteedCardRarities>(t, "guaranteedCardRarities");
        Member<&T::guaranteedPreyTokenRarities>(t, "guaranteedPreyTokenRarities");
        Member<&T::currencies>(t, "currencies");
        Member<&T::iconAssetBundle>(t, "iconAssetBundle");
        Member<&T::id>(t, "id");
        Member<&T::location>(t, "location");
        Member<&T::nameLockitId>(t, "nameLockitId");
        Member<&T::staticPool>(t, "staticPool");
        Member<&T::totalCards>(t, "totalCards");
        Member<&T::totalPreyTokens>(t, "totalPreyTokens");
    }
};
} // namespace Tarsk::Utils

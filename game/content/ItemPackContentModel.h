/*
 * Defines the contents of a reward pack and the two forms of a currency amount, one fixed and one
 * given as a range. A pack combines up to four independent parts, and the field tables below give
 * the JSON name of each.
 */
#pragma once
// A reward: boosters, buffs, cards and currencies.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/content/ContentEnums.h"
#include "game/content/Range.h"
#include "game/content/WireEnums.h"

namespace Tarsk::Content::Model::Items {

struct CurrencyItemContentModel {
    Enums::Currency currency{};
    int amount = 0;
    // The token's id for token currencies.
    std::optional<std::string> externalId;
};

// The counterpart of CurrencyItemContentModel with a range for its amount. It names the global
// Currency, where the other names Enums::Currency, so mind the type when moving values between
// them.
struct RangeCurrencyItem {
    ::Currency currency{};
    // Drawn between min and max.
    std::optional<Range> amount;
    std::optional<std::string> externalId;
};

// Boosters, buffs and currencies may be none and must be tested first; cards is a plain map that
// can only be empty.
struct ItemPackContentModel {
    std::optional<std::vector<std::string>> boosters;
    // Buff to its number.
    std::optional<Engine::OrderedMap<::Buff, int>> buffs;
    // Prey id to number of cards.
    Engine::OrderedMap<std::string, int> cards;
    // A list and not a map, so a currency can occur more than once, for example two token entries
    // with different ids.
    std::optional<std::vector<CurrencyItemContentModel>> currencies;
};

} // namespace Tarsk::Content::Model::Items

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::Items::CurrencyItemContentModel> {
    static constexpr std::string_view name = "CurrencyItemContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Items::CurrencyItemContentModel;
        Member<&T::currency>(t, "currency");
        Member<&T::amount>(t, "amount");
        Member<&T::externalId>(t, "externalId");
    }
};
template <> struct ContentFields<Content::Model::Items::RangeCurrencyItem> {
    static constexpr std::string_view name = "RangeCurrencyItem";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Items::RangeCurrencyItem;
        Member<&T::currency>(t, "currency");
        Member<&T::amount>(t, "amount");
        Member<&T::externalId>(t, "externalId");
    }
};
template <> struct ContentFields<Content::Model::Items::ItemPackContentModel> {
    static constexpr std::string_view name = "ItemPackContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Items::ItemPackContentModel;
        Member<&T::boosters>(t, "boosters");
        Member<&T::buffs>(t, "buffs");
        Member<&T::cards>(t, "cards");
        Member<&T::currencies>(t, "currencies");
    }
};
} // namespace Tarsk::Utils

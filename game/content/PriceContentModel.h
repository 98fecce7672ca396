/*
 * Holds a price as a list of currency amounts and ties it to its content form. PriceContentModel
 * wraps the amounts, while the ContentEnum and ContentFields specialisations give the currency
 * names and the member keys. A price has no total of its own, since amounts in different
 * currencies cannot be added.
 */
#pragma once
// A price of content: one or more currency amounts.
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentRecordFields.h"

namespace Assets::Tarsk::Content::Model {

// Values run from 0 to 4 in this order and the names table repeats them by hand, so a currency
// added in the middle shifts the numbers and needs that table changed too.
enum class PriceCurrency { SC, HC, IN_APP, PREY_TOKEN, WEAPON_TOKEN };

struct SinglePriceContentModel {
    PriceCurrency currency{};
    int amount = 0;
    // The prey or weapon token for token currencies, the store product for in-app purchases.
    std::optional<std::string> externalId;
};

struct PriceContentModel {
    // An absent list and a present but empty one are different states; test the optional before
    // walking it.
    std::optional<std::vector<SinglePriceContentModel>> priceItems;
};

} // namespace Assets::Tarsk::Content::Model

namespace Tarsk::Utils {
template <>
struct ContentEnum<Assets::Tarsk::Content::Model::PriceCurrency>
    : NamedContentEnum<ContentEnum<Assets::Tarsk::Content::Model::PriceCurrency>> {
    static constexpr std::string_view name = "PriceCurrency";
    static constexpr EnumName names[] = {
        {"SC", 0}, {"HC", 1}, {"IN_APP", 2}, {"PREY_TOKEN", 3}, {"WEAPON_TOKEN", 4}};
};
template <> struct ContentFields<Assets::Tarsk::Content::Model::SinglePriceContentModel> {
    static constexpr std::string_view name = "SinglePriceContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Assets::Tarsk::Content::Model::SinglePriceContentModel;
        Member<&T::currency>(t, "currency");
        Member<&T::amount>(t, "amount");
        Member<&T::externalId>(t, "externalId");
    }
};
template <> struct ContentFields<Assets::Tarsk::Content::Model::PriceContentModel> {
    static constexpr std::string_view name = "PriceContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Assets::Tarsk::Content::Model::PriceContentModel::priceItems>(t, "priceItems");
    }
};
} // namespace Tarsk::Utils

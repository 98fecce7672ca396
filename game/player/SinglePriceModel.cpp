/*
 * Brings content records and wire items to one form, so that price checks need not know where a
 * price came from. Only the currency needs translating: content already uses PriceCurrency, while
 * a wire value goes through the table in ConvertProtoCurrency.
 */
#include "game/player/SinglePriceModel.h"

#include <array>
#include <utility>

#include "engine/base/Exceptions.h"
#include "messages/messages.pb.h"

namespace Tarsk {

namespace {

using PriceCurrency = SinglePriceModel::PriceCurrency;

// Indexed by the wire value.
constexpr std::array<PriceCurrency, 5> protoCurrencies = {PriceCurrency::SC, PriceCurrency::HC,
                                                          PriceCurrency::PREY_TOKEN,
                                                          PriceCurrency::WEAPON_TOKEN, PriceCurrency::IN_APP};

} // namespace

// A missing external id becomes an empty string, so ExternalId can return a plain reference.
SinglePriceModel::SinglePriceModel(const ::Assets::Tarsk::Content::Model::SinglePriceContentModel& content)
    : currency(content.currency), amount(content.amount), externalId(content.externalId.value_or("")) {}

SinglePriceModel::SinglePriceModel(const ::CurrencyItem& item)
    : currency(ConvertProtoCurrency(item.currency())), amount(item.amount()), externalId(item.external_id()) {
}

SinglePriceModel::SinglePriceModel(PriceCurrency currency, int amount, std::string externalId)
    : currency(currency), amount(amount), externalId(std::move(externalId)) {}

PriceCurrency SinglePriceModel::ConvertProtoCurrency(::Currency currency) {
    // The table has five entries: 2 gives PREY_TOKEN and 4 gives IN_APP, while -1 and 5 throw. A
    // new wire currency needs its entry at the matching position.
    const int index = static_cast<int>(currency);
    if (index < 0 || index >= static_cast<int>(protoCurrencies.size()))
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. "
                                                  "(Parameter 'currency')\nActual value was " +
                                                  std::to_string(index) + ".");
    return protoCurrencies[static_cast<std::size_t>(index)];
}

} // namespace Tarsk

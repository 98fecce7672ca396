#pragma once
#include <string>

#include "game/content/PriceContentModel.h"
#include "messages/MessagesFwd.h"

namespace Tarsk {

// One amount of one currency; read-only once made.
class SinglePriceModel {
public:
    using PriceCurrency = ::Assets::Tarsk::Content::Model::PriceCurrency;

    explicit SinglePriceModel(const ::Assets::Tarsk::Content::Model::SinglePriceContentModel& content);
    explicit SinglePriceModel(const ::CurrencyItem& item);
    SinglePriceModel(PriceCurrency currency, int amount, std::string externalId);

    PriceCurrency Currency() const { return currency; }
    int Amount() const { return amount; }
    // The token id for token prices, the store product for in-app ones.
    const std::string& ExternalId() const { return externalId; }

    // The wire kinds are ordered differently from the content's. A value outside the wire enumeration
    // throws ArgumentOutOfRangeException naming "currency".
    static PriceCurrency ConvertProtoCurrency(::Currency currency);

private:
    PriceCurrency currency;
    int amount;
    std::string externalId;
};

} // namespace Tarsk

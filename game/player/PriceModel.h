#pragma once
#include <vector>

#include "game/content/PriceContentModel.h"
#include "game/player/SinglePriceModel.h"
#include "messages/MessagesFwd.h"

namespace Tarsk {

// What something costs: single prices in source order; none is free. Read-only once made.
class PriceModel {
public:
    PriceModel() = default;
    explicit PriceModel(const ::Assets::Tarsk::Content::Model::PriceContentModel& content);
    explicit PriceModel(const ::PriceInfo& info);
    explicit PriceModel(std::vector<SinglePriceModel> items) : priceItems(std::move(items)) {}

    const std::vector<SinglePriceModel>& PriceItems() const { return priceItems; }
    bool IsFree() const { return priceItems.empty(); }
    // Paid with real money: the first entry is in-app.
    bool IsInApp() const {
        return !priceItems.empty() &&
               priceItems.front().Currency() == SinglePriceModel::PriceCurrency::IN_APP;
    }

private:
    std::vector<SinglePriceModel> priceItems;
};

} // namespace Tarsk

/*
 * Builds one single price per source item, in the same order.
 */
#include "game/player/PriceModel.h"

#include "messages/messages.pb.h"

namespace Tarsk {

PriceModel::PriceModel(const ::Assets::Tarsk::Content::Model::PriceContentModel& content) {
    // Absent items leave the list empty, so IsFree is true.
    if (!content.priceItems) return;
    priceItems.reserve(content.priceItems->size());
    for (const auto& item : *content.priceItems)
        priceItems.emplace_back(item);
}

// An item whose currency is outside the wire range throws out of this constructor.
PriceModel::PriceModel(const ::PriceInfo& info) {
    priceItems.reserve(static_cast<std::size_t>(info.prices_size()));
    for (const auto& item : info.prices())
        priceItems.emplace_back(item);
}

} // namespace Tarsk

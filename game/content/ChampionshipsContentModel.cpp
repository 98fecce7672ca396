/*
 * Finds a basket by id with a scan in stored order and returns a pointer into the model's own
 * vector, valid while that vector lives unchanged.
 */
#include "game/content/ChampionshipsContentModel.h"

namespace Tarsk::Content::Model::Championship {

const ChampionshipsBasketContentModel* ChampionshipsContentModel::getBasket(std::string_view basketId) const {
    if (!baskets) return nullptr;
    // A basket without an id is skipped, so it cannot match.
    for (const auto& basket : *baskets)
        if (basket.id && *basket.id == basketId) return &basket;
    return nullptr;
}

} // namespace Tarsk::Content::Model::Championship

/*
 * Fetches a location's lures and sorts them by the rarity of their prey, which is looked up in the
 * content system anew for each comparison.
 */
#include "metagame/screens/lures/LocationLures.h"

#include <algorithm>

namespace Tarsk::ViewModels::Parts {

std::vector<std::shared_ptr<Systems::ILureModel>> LocationLuresByRarity(const Systems::ILocationSystem& locations,
                                                                         const Systems::IContentSystem& content,
                                                                         const std::string& identifier) {
    auto list = locations.GetLocationLureModels(identifier);
    // A null lure, an unset id and an unknown prey all yield 0, level with a prey whose rarity
    // value is 0.
    auto rarityOf = [&content](const std::shared_ptr<Systems::ILureModel>& lure) {
        const auto id = lure ? lure->Id()->Value() : std::nullopt;
        auto prey = id ? content.GetPreyContentModel(*id) : nullptr;
        return prey ? static_cast<int>(prey->rarity) : 0;
    };
    // With rarities 1, 0, 1 the second lure comes first, followed by the first and third in their
    // given order; std::sort would not promise that.
    std::stable_sort(list.begin(), list.end(), [&rarityOf](const auto& a, const auto& b) { return rarityOf(a) < rarityOf(b); });
    return list;
}

} // namespace Tarsk::ViewModels::Parts

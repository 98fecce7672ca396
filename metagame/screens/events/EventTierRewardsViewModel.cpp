/*
 * Turns reward items into tiles once, at construction; items added to the list later do not reach
 * the block.
 */
#include "metagame/screens/events/EventTierRewardsViewModel.h"

namespace Tarsk::Code::Metagame::States::Events {

EventTierRewardsViewModel::EventTierRewardsViewModel(std::shared_ptr<IContext> context, const Items& models)
    : TarskViewModel(context), generator(context) {
    Tiles tiles;
    // A null item gets no tile, so there may be fewer tiles than items.
    for (const auto& item : models)
        if (item) tiles.push_back(generator.Create(*item));
    viewModels = std::make_shared<ZEV::MVVM::ModifiableValue<Tiles>>(std::move(tiles));
}

} // namespace Tarsk::Code::Metagame::States::Events

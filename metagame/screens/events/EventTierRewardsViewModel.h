/*
 * Keeps the tiles in an observable value, which the card's rewards view binds to and the strip
 * view counts when it works out the card's width.
 */
#pragma once
// A block of a tier card's rewards: one reward tile per item, in order.
#include <memory>
#include <vector>

#include "game/rewards/IRewardItemModel.h"
#include "game/rewards/RewardItemViewModelGenerator.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Code::Metagame::States::Events {

class EventTierRewardsViewModel : public ViewModels::TarskViewModel {
public:
    using Items = std::vector<std::shared_ptr<IRewardItemModel>>;
    using Tiles = std::vector<std::shared_ptr<RewardItemViewModel>>;

    EventTierRewardsViewModel(std::shared_ptr<IContext> context, const Items& models);

    // Set by the constructor, so not null afterwards; an empty item list gives an empty list of
    // tiles.
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<Tiles>>& ViewModels() const { return viewModels; }

private:
    RewardItemViewModelGenerator generator;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<Tiles>> viewModels;
};

} // namespace Tarsk::Code::Metagame::States::Events

#pragma once
#include <functional>
#include <memory>

#include "game/context/IContext.h"
#include "game/player/IPlayerModel.h"
#include "game/player/PriceModel.h"
#include "mvvm/mvvm/MultiWatcher.h"

namespace Tarsk {

// Whether the player can pay a price.
class PriceExtension {
public:
    // False without a player; in-app prices are always affordable.
    static bool IsPriceItemAffordable(const SinglePriceModel* price, const Model::IPlayerModel* player);
    // Every entry affordable; a free price is.
    static bool IsPriceAffordable(const PriceModel& price, const Model::IPlayerModel* player);
    // At least one entry affordable; a free price is not.
    static bool IsAnyItemAffordable(const PriceModel& price, const Model::IPlayerModel* player);
    // IsPriceAffordable for the player the context's player system holds at each call.
    static std::function<bool(const ZEV::MVVM::IMultiWatcherState&)>
    PriceAffordableCondition(PriceModel price, const std::shared_ptr<IContext>& context);
    // Closed, announcing only when affordability flips; follows the wallets and the amounts of the
    // tokens the price names. Without a loaded player it has no sources and reads false.
    static std::shared_ptr<ZEV::MVVM::MultiWatcher<bool>>
    PriceAffordableWatcher(PriceModel price, const std::shared_ptr<IContext>& context);
};

} // namespace Tarsk

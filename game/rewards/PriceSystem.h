#pragma once
// Checks prices against the player system's player and takes payments through the player system, so
// its balance signals go out. Payment with real money (IN_APP) belongs to the shop and is not taken.
#include <memory>

#include "game/context/System.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/IPriceSystem.h"

namespace Tarsk {

class PriceSystem : public Systems::System, public virtual IPriceSystem {
public:
    // Leaves the player system unset (CheckPrice and Pay then fail with NullReferenceException).
    PriceSystem() = default;
    explicit PriceSystem(std::shared_ptr<Systems::IPlayerSystem> playerSystem) : playerSystem(std::move(playerSystem)) {}

    // Every entry's currency is checked first: one outside the five fails with
    // ArgumentOutOfRangeException and nothing is taken.
    void Pay(const PriceModel& price) override;
    // Not affordable: opens PriceNotAffordableView as an overlay through the context's window system,
    // without waiting for it.
    bool CheckPrice(const PriceModel& price) override;

private:
    std::shared_ptr<Systems::IPlayerSystem> playerSystem;
};

} // namespace Tarsk

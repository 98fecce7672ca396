#pragma once
#include "game/context/ISystem.h"
#include "game/player/PriceModel.h"

namespace Tarsk {

// Checks prices against the player and takes payments through the player system.
class IPriceSystem : public virtual Systems::ISystem {
public:
    // Takes every entry from the player (in-app entries excepted); tests no affordability.
    virtual void Pay(const PriceModel& price) = 0;
    // True when the player can pay; otherwise opens the not-affordable window and answers false.
    virtual bool CheckPrice(const PriceModel& price) = 0;
};

} // namespace Tarsk

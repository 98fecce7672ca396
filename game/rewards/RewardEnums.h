#pragma once
#include <cstdint>

namespace Tarsk {

// What a reward item gives.
enum class RewardItemType : std::int32_t {
    SC = 0,
    HC = 1,
    Lure = 2,
    PreyTokens = 3,
    WeaponTokens = 4,
    Buffs = 5,
    VanityItem = 6,
    BoosterItem = 7,
    LureWithRarity = 8,
    PreyWithRarity = 9,
};

// ToGet: shown, not yet the player's; Granted: waiting to be claimed; Claimed: applied to the player.
enum class RewardStatus : std::int32_t { ToGet = 0, Granted = 1, Claimed = 2 };

} // namespace Tarsk

#pragma once

namespace Tarsk::Systems {

// Whether a lure can be upgraded now, and if not, why.
enum class LureUpgradeAvailability { None, NotEnoughAmount, NoMoney, MaxLevel, Available };

} // namespace Tarsk::Systems

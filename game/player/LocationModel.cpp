/*
 * Fills a location's progress from plain values, without checking unlocked counts against totals.
 */
#include "game/player/LocationModel.h"

#include <utility>

namespace Tarsk::Model {

LocationModel::LocationModel(std::string identifier, int unlockedLureAmount, int totalLureAmount,
                             int unlockedWeaponTraitAmount, int totalWeaponTraitAmount, int level,
                             bool isLocked)
    : identifier(std::move(identifier)), unlockedLureAmount(unlockedLureAmount),
      totalLureAmount(totalLureAmount), totalWeaponTraitAmount(totalWeaponTraitAmount), level(level),
      isLocked(isLocked) {
    // The count lives in an observable that its member initializer has already created with 0.
    SetUnlockedWeaponTraitAmount(unlockedWeaponTraitAmount);
}

} // namespace Tarsk::Model

/*
 * Implements the token constructor, which passes the starting amount through SetAmount.
 */
#include "game/player/WeaponTokenModel.h"

#include <utility>

namespace Tarsk::Systems {

WeaponTokenModel::WeaponTokenModel(std::string weaponId, int amount) : weaponId(std::move(weaponId)) {
    SetAmount(amount);
}

} // namespace Tarsk::Systems

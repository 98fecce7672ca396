/*
 * Sets the first amount through the same setter as later changes.
 */
#include "game/player/PreyTokenModel.h"

#include <utility>

namespace Tarsk::Systems {

PreyTokenModel::PreyTokenModel(std::string preyId, int amount) : preyId(std::move(preyId)) {
    SetAmount(amount);
}

} // namespace Tarsk::Systems

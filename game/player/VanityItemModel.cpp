/*
 * Stores the id and type as given, checking neither.
 */
#include "game/player/VanityItemModel.h"

#include <utility>

namespace Tarsk::Systems {

VanityItemModel::VanityItemModel(std::string itemId, ::VanityItemType type)
    : itemId(std::move(itemId)), type(type) {}

} // namespace Tarsk::Systems

#pragma once
#include <string>

#include "messages/MessagesFwd.h"

namespace Tarsk::Systems {

// A vanity item the player owns.
class VanityItemModel {
public:
    VanityItemModel(std::string itemId, ::VanityItemType type);

    const std::string& ItemId() const { return itemId; }
    ::VanityItemType Type() const { return type; }

private:
    std::string itemId;
    ::VanityItemType type;
};

} // namespace Tarsk::Systems

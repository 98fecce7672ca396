#pragma once
// Every event the client has been told about, in the order first received, and the position of each
// by its identifier. Events are never removed; an identifier occurs once.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/player/EventModel.h"

namespace Tarsk::Systems {

class EventsModel {
public:
    std::vector<std::shared_ptr<EventModel>> Events;
    std::unordered_map<std::string, std::int32_t> EventIndexByIdentifier;
};

} // namespace Tarsk::Systems

#pragma once
// The best-player rankings, by location and by prey; they belong to no event.
#include <string>

#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

class IRankingSystem : public virtual ISystem {
public:
    // A failed request fails the task.
    virtual Engine::Task<::GetBestPlayerRankingReply> GetForLocation(std::string locationId) = 0;
    virtual Engine::Task<::GetPreyRankingReply> GetForPrey(std::string preyId) = 0;
};

} // namespace Tarsk::Systems

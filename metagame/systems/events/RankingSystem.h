#pragma once
// The best-player rankings through the connection system, taken from the context at set-up.
#include <memory>
#include <string>

#include "game/context/System.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/systems/events/IRankingSystem.h"

namespace Tarsk::Systems {

class RankingSystem : public System, public virtual IRankingSystem {
public:
    Engine::Task<::GetBestPlayerRankingReply> GetForLocation(std::string locationId) override;
    Engine::Task<::GetPreyRankingReply> GetForPrey(std::string preyId) override;

protected:
    Engine::Task<> InitImpl() override;

private:
    std::shared_ptr<IConnectionSystem> connectionSystem;
};

} // namespace Tarsk::Systems

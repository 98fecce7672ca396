#pragma once
#include <cstdint>
#include <string>

#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

// The game's few analytics events, forwarded to the attribution wrapper.
class IAnalytics : public virtual ISystem {
public:
    // Starts the attribution service for the signed-in player; once per run.
    virtual Engine::Task<> Initialize(std::int64_t playerId) = 0;
    virtual void ReportLogin() = 0;
    virtual void ReportTutorialStart() = 0;
    virtual void ReportTutorialFinish() = 0;
    // After a purchase with the game's own currency.
    virtual void ReportGameCurrencyPurchase(const std::string& itemStoreId, double price,
                                            ::Currency currency) = 0;
};

} // namespace Tarsk::Systems

#pragma once
// Starts the attribution service for the signed-in player (once per run) and forwards the login and
// tutorial events to the user-acquisition wrapper. On a platform that asks the user for tracking
// permission, Initialize completes only once the answer came, whatever it was.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Fields.h"
#include "game/context/System.h"
#include "metagame/systems/IAnalytics.h"

namespace Tarsk::Systems {

class TarskAnalytics : public System, public virtual IAnalytics {
public:
    TarskAnalytics();
    ~TarskAnalytics() override;

    Engine::Task<> Initialize(std::int64_t playerId) override;
    void ReportLogin() override;
    void ReportTutorialStart() override;
    void ReportTutorialFinish() override;
    // Purchases with the game's own currencies are not reported anywhere.
    void ReportGameCurrencyPurchase(const std::string& itemStoreId, double price,
                                    ::Currency currency) override;

    bool Initialized() const { return initialized; }

    ENGINE_DECLARE_FIELDS(TarskAnalytics)

private:
    void StopListening();

    bool initialized = false;
    bool isAuthFinished = false;
    Engine::EventHandle authorizationListener = 0;
};

} // namespace Tarsk::Systems

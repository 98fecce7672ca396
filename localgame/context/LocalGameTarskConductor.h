#pragma once
// The local game's window conductor: the hunt's two windows (the base's), then the eight local
// windows at their template addresses; the intent "summary" opens the local hunt summary.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Type.h"
#include "minigame/flow/BaseTarskConductor.h"

namespace Tarsk {

class LocalGameTarskConductor : public BaseTarskConductor {
public:
    struct Registration {
        Engine::Type window;
        std::string address;
        bool operator==(const Registration&) const = default;
    };

    LocalGameTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent);

    // The windows registered so far with their addresses, in registration order.
    const std::vector<Registration>& Registrations() const { return registrations; }

protected:
    void RegisterWindows() override;
    // The base's intents, then "summary" from a hunt model to a LocalMinigameSummaryViewModel.
    void RegisterIntents() override;

private:
    template <class TWindow> void Register(const char* name);

    std::vector<Registration> registrations;
};

} // namespace Tarsk

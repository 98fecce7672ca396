#pragma once
// The game's window conductor base: the metagame, critical and local-game conductors derive from it.
// It registers the hunt's two windows after the library's own.
#include <memory>

#include "engine/scene/Transform.h"
#include "game/context/IContext.h"
#include "ui/connector/AddressableConductor.h"

namespace Tarsk {

class BaseTarskConductor : public ZEV::LibraryConnector::AddressableConductor {
public:
    BaseTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent);

    // The game context the conductor was built for, held weakly: the context's window system holds
    // the conductor.
    const std::weak_ptr<IContext> Context;

protected:
    // The base's registrations, then MinigameSummaryView at "MinigameSummaryView" and MinigameWindow at
    // "MinigameWindow", each followed by the template extension.
    void RegisterWindows() override;
};

} // namespace Tarsk

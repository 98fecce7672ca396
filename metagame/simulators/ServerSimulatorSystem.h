#pragma once
// Hands the root simulator the game context at the context's create step, in development builds
// only (GameSettings.isDev): otherwise no simulator registers entries or edits loaded content.
#include <memory>

#include "game/context/System.h"
#include "metagame/simulators/IServerSimulator.h"

namespace Tarsk::Systems {

class ServerSimulatorSystem : public System {
public:
    // ArgumentNullException naming "serverSimulator" without one.
    explicit ServerSimulatorSystem(std::shared_ptr<IServerSimulator> serverSimulator);

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;

private:
    std::shared_ptr<IServerSimulator> serverSimulator;
};

} // namespace Tarsk::Systems

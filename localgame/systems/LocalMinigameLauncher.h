#pragma once
// The local hunt launcher: builds a whole hunt in memory from the local settings (the chosen wave,
// random stars and scores, the settings' lure as the primary prey, the equipped buffs, consumed at
// launch) and returns its flow, already completed. It reseeds the hunt's random source with the run's
// next hunt seed before anything is drawn; every star comes from that source.
//
// Failures are thrown from the call itself: a wave index out of range (ArgumentOutOfRangeException,
// nothing consumed), a prey missing from the content (the error line is logged, the buffs are
// consumed), a prey without lure levels or whose first level has no health range
// (InvalidOperationException). The crosshair made for the hunt is destroyed again on every failure.
#include <memory>

#include "game/context/System.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameFlow.h"

namespace Tarsk::Systems {

class LocalMinigameLauncher : public System, public virtual Project::Code::MiniGame::IMinigameLauncher {
public:
    Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> Launch() override;
    // The hunt seed of the last launch (0 before any).
    int LastHuntSeed() const { return lastHuntSeed; }

private:
    std::shared_ptr<Project::Code::MiniGame::MinigameFlow> Build();

    int lastHuntSeed = 0;
};

} // namespace Tarsk::Systems

#pragma once
// The online game's hunt launcher: asks the backend for the next hunt's prey (MinigameBeginRequest),
// consumes the equipped buffs and builds the hunt's model, its two phases (stealth, then rush) and the
// flow that plays them. It keeps nothing between hunts; every launch builds a new hunt from the
// metagame context's systems and the hunt context's (IMinigame). Beside it, the hunt's result request.
#include <memory>

#include "engine/tasks/Task.h"
#include "game/context/System.h"
#include "messages/messages.pb.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameModel.h"

namespace Project::Code::Systems {

class MinigameLauncher : public Tarsk::Systems::System, public virtual MiniGame::IMinigameLauncher {
public:
    MinigameLauncher() = default;

    // Sends the begin request and builds the hunt from its reply. A failed or cancelled request ends
    // the launch before anything is consumed or built; a prey or starting location the content lacks
    // is KeyNotFoundException naming it (the buffs stay consumed); a context without a system the
    // launch needs is InvalidOperationException naming it.
    Engine::Task<std::shared_ptr<MiniGame::MinigameFlow>> Launch() override;
};

// The result of an ended hunt as the backend takes it: the scoring and barrier sums and one entry per
// prey of the current wave, in hunt order.
::MinigameResultSubmitRequest CreateMinigameResultSubmitRequest(const Tarsk::Model::MinigameModel& model);

} // namespace Project::Code::Systems

#pragma once
// One phase of a hunt (stealth, then rush): the flow runs them one after the other.
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "minigame/flow/MinigameModel.h"

namespace Project::Code::MiniGame {
class MinigameFlow;
}

namespace Tarsk::MiniGame {

class IMinigamePhase {
public:
    virtual ~IMinigamePhase() = default;
    // Completes when the phase is over; `token` is the hunt's.
    virtual Engine::Task<> Run(Engine::CancellationToken token, Project::Code::MiniGame::MinigameFlow& flow,
                               std::shared_ptr<Model::MinigameModel> model) = 0;
};

} // namespace Tarsk::MiniGame

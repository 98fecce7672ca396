#pragma once
// Builds a ready-to-run hunt: its model, its phases and the flow that plays them. The metagame's and
// the local game's launchers implement it; the caller initialises, runs and ends the flow.
#include <memory>

#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "minigame/flow/MinigameFlow.h"

namespace Project::Code::MiniGame {

class IMinigameLauncher : public virtual Tarsk::Systems::ISystem {
public:
    virtual Engine::Task<std::shared_ptr<MinigameFlow>> Launch() = 0;
};

} // namespace Project::Code::MiniGame

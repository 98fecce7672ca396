#pragma once
// Turns each level-up notice into a dispatch of LevelUpSignal and shows level-ups when asked. The set-up
// replaces the context's LevelUpSignal with a new one, so only listeners attached after it hear
// level-ups; every LevelUpInfo that reaches the game, from the backend or a simulator, is dispatched in
// arrival order.
#include <memory>

#include "game/context/System.h"
#include "game/rewards/IRewardSystem.h"
#include "game/ui/IWindowSystem.h"
#include "messages/messages.pb.h"
#include "metagame/connection/IConnectionSystem.h"

namespace Tarsk::Systems {

class LevelUpSystem : public System {
public:
    LevelUpSystem(std::shared_ptr<IWindowSystem> windowSystem,
                  std::shared_ptr<IConnectionSystem> connectionSystem,
                  std::shared_ptr<IRewardSystem> rewardSystem);

    // Registers the level's reward (when it has one), lays the level-up window over the current one
    // and completes when that window has closed.
    Engine::Task<> ShowLevelUp(::LevelUpInfo info);

protected:
    Engine::Task<> InitImpl() override;

private:
    std::shared_ptr<IWindowSystem> windowSystem;
    std::shared_ptr<IConnectionSystem> connectionSystem;
    std::shared_ptr<IRewardSystem> rewardSystem;
};

} // namespace Tarsk::Systems

#pragma once
// A first-in, first-out queue of things to show the player when the main screen has the chance,
// shown one at a time. Level-ups are queued as LevelUpSignal dispatches them.
//
// A message that fails to show ends that ProcessQueue call with the failure; it is dropped and the
// processing flag is cleared whatever happens, so the next call goes on with the rest.
#include <deque>
#include <memory>

#include "game/context/System.h"
#include "game/rewards/IRewardSystem.h"
#include "metagame/systems/IAsynchronousMessageModel.h"

namespace Tarsk::Systems {
class LevelUpSystem;
}

namespace Tarsk::System {

class AsynchronousMessageSystem : public Systems::System {
public:
    void Enqueue(std::shared_ptr<Model::IAsynchronousMessageModel> model);
    // Shows queued messages until the queue is empty; ends at once while another call is showing one
    // (that call goes on with what was queued meanwhile).
    Engine::Task<> ProcessQueue();
    Engine::Task<> ShowMessage(std::shared_ptr<Model::IAsynchronousMessageModel> message);

    std::size_t QueuedCount() const { return eventQueue.size(); }
    bool IsProcessingMessage() const { return isProcessingMessage; }

protected:
    Engine::Task<> InitImpl() override;

private:
    std::deque<std::shared_ptr<Model::IAsynchronousMessageModel>> eventQueue;
    bool isProcessingMessage = false;
    std::shared_ptr<IRewardSystem> rewardSystem;
    std::shared_ptr<Systems::LevelUpSystem> levelUpSystem;
};

} // namespace Tarsk::System

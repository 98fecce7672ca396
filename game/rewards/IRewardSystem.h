#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "game/rewards/IRewardModel.h"

namespace Tarsk {

// Keeps the rewards waiting to be claimed and claims them into the player model.
class IRewardSystem : public virtual Systems::ISystem {
public:
    virtual std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const = 0;
    // Replaces a reward registered earlier under the same id.
    virtual void RegisterReward(std::shared_ptr<IRewardModel> reward) = 0;
    virtual std::shared_ptr<IRewardModel> GetReward(std::int64_t id) const = 0;
    virtual Engine::Task<> Claim(std::int64_t id) = 0;
    // Shows the reward in the claim rewards window and claims it there.
    virtual Engine::Task<> ShowAndClaim(std::int64_t id) = 0;
    // One after the other, each awaited before the next.
    virtual Engine::Task<> Claim(std::vector<std::int64_t> ids) = 0;
    virtual Engine::Task<> ShowAndClaim(std::vector<std::int64_t> ids) = 0;
};

} // namespace Tarsk

#pragma once
#include <memory>

#include "game/rewards/IRewardModel.h"
#include "metagame/systems/IAsynchronousMessageModel.h"

namespace Tarsk::Model {

// A reward to show in the claim window and claim.
class RewardAsynchronousMessage : public IAsynchronousMessageModel {
public:
    explicit RewardAsynchronousMessage(std::shared_ptr<IRewardModel> reward) : reward(std::move(reward)) {}

    AsynchronousMessageType Type() const override { return AsynchronousMessageType::Reward; }
    const std::shared_ptr<IRewardModel>& Reward() const { return reward; }

private:
    std::shared_ptr<IRewardModel> reward;
};

} // namespace Tarsk::Model

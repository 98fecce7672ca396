#pragma once
// Claims registered rewards into the player model: each item once, through the player system for
// currencies and tokens and straight into the model for lures, buffs and vanity items, boosters
// opened (nested ones too), then the xp is announced with XpGainedSignal and the reward is Claimed.
//
// A claim applies each item exactly once. A Granted reward without a player system or loaded player
// fails with InvalidOperationException before touching anything. Each leaf item (booster contents
// included) is set Claimed just before it is applied and skipped when already Claimed; a booster item
// becomes Claimed after its contents. A failure (a throwing listener, say) ends the claim with the
// reward still Granted, and a retry applies only what was not applied yet. A ranged amount counts as
// its minimum (with MinMaxModel's warning).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/context/System.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/IRewardSystem.h"

namespace Tarsk {

class RewardSystem : public Systems::System, public virtual IRewardSystem {
public:
    std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const override { return initialRewards; }
    void RegisterReward(std::shared_ptr<IRewardModel> reward) override;
    std::shared_ptr<IRewardModel> GetReward(std::int64_t id) const override;
    Engine::Task<> Claim(std::int64_t id) override;
    // Lays the claim rewards window over the screen and completes when it closed; nothing for a reward
    // that is missing or not Granted.
    Engine::Task<> ShowAndClaim(std::int64_t id) override;
    Engine::Task<> Claim(std::vector<std::int64_t> ids) override;
    Engine::Task<> ShowAndClaim(std::vector<std::int64_t> ids) override;

protected:
    // Makes each newly loaded content model the generator's source of booster descriptions.
    Engine::Task<> InitImpl() override;

    std::vector<std::shared_ptr<IRewardModel>> initialRewards;

private:
    void ApplyRewardToPlayer(const IRewardModel& reward, Systems::IPlayerSystem& players,
                             Model::IPlayerModel& player);
    void ApplyItemsToPlayer(const std::vector<std::shared_ptr<IRewardItemModel>>& items,
                            Systems::IPlayerSystem& players, Model::IPlayerModel& player);
    void ApplyItem(IRewardItemModel& item, Systems::IPlayerSystem& players, Model::IPlayerModel& player);
    void AnnounceXp(std::int32_t xp);

    std::unordered_map<std::int64_t, std::shared_ptr<IRewardModel>> rewards;
};

} // namespace Tarsk

#pragma once
// The online reward system: packs the backend grants become rewards, the packs still unclaimed at
// sign-in become the initial rewards, and a claim is confirmed to the backend.
//
// Initial rewards hold one entry per id: the sign-in packs are taken in ascending id order (equal ids
// keep the reply's order), and a pack whose id is already among them takes that entry's place. The
// dictionary always holds the newest model, so a pack the backend lists again after a failed claim
// can be claimed again.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/rewards/RewardSystem.h"
#include "messages/messages.pb.h"

namespace Tarsk {

class MetagameRewardSystem : public RewardSystem {
public:
    using RewardGenerator = std::function<std::shared_ptr<IRewardModel>(const ::GrantedItemPackInfo&)>;

    // Without a generator, RewardModel::FromGranted.
    explicit MetagameRewardSystem(RewardGenerator rewardGenerator = {});

    using RewardSystem::Claim;
    // Claims a registered Granted reward locally, then tells the backend; anything else sends nothing.
    Engine::Task<> Claim(std::int64_t id) override;

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;

private:
    void OnGranted(const ::GrantedItemPackInfo& pack);
    void OnLogin(const ::LoginReply& reply);

    RewardGenerator rewardGenerator;
};

} // namespace Tarsk

/*
 * Turns the backend's item packs into registered rewards and reports claims back. CreateImpl
 * registers handlers for single grants and for the sign-in reply; both pass their packs through
 * the generator and then to RegisterReward, while sign-in packs also enter initialRewards. Claim
 * later looks the reward up by id, claims it locally and then sends the confirmation.
 */
#include "metagame/systems/MetagameRewardSystem.h"

#include <algorithm>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/rewards/RewardModel.h"
#include "metagame/connection/IConnectionSystem.h"

namespace Tarsk {

MetagameRewardSystem::MetagameRewardSystem(RewardGenerator generator)
    : rewardGenerator(std::move(generator)) {
    // Tests the member, since the parameter has just been moved from; an empty std::function would
    // throw when called.
    if (!rewardGenerator)
        rewardGenerator = [](const ::GrantedItemPackInfo& pack) { return RewardModel::FromGranted(&pack); };
}

void MetagameRewardSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    RewardSystem::CreateImpl(context);
    auto connection = context ? context->Get<Systems::IConnectionSystem>() : nullptr;
    if (!connection) return;
    std::weak_ptr<MetagameRewardSystem> weak =
        std::static_pointer_cast<MetagameRewardSystem>(shared_from_this());
    connection->Register<::GrantedItemPackInfo>([weak](const ::GrantedItemPackInfo& pack) {
        if (auto self = weak.lock()) self->OnGranted(pack);
    });
    connection->Register<::LoginReply>([weak](const ::LoginReply& reply) {
        if (auto self = weak.lock()) self->OnLogin(reply);
    });
}

void MetagameRewardSystem::OnGranted(const ::GrantedItemPackInfo& pack) {
    // A generator may return null, which drops the pack.
    if (auto reward = rewardGenerator(pack)) RegisterReward(std::move(reward));
}

void MetagameRewardSystem::OnLogin(const ::LoginReply& reply) {
    // Sorting pointers leaves the const reply untouched and copies no messages; they stay valid
    // because reply outlives this call.
    std::vector<const ::GrantedItemPackInfo*> packs;
    packs.reserve(static_cast<std::size_t>(reply.unclaimed_packs_size()));
    for (const auto& pack : reply.unclaimed_packs())
        packs.push_back(&pack);
    std::stable_sort(packs.begin(), packs.end(),
                     [](const auto* a, const auto* b) { return a->id() < b->id(); });
    for (const auto* pack : packs) {
        std::shared_ptr<IRewardModel> reward = rewardGenerator(*pack);
        if (!reward) continue;
        // If rewards keep their pack's id and the list starts empty, packs 7, 3, 7 are handled as
        // 3, 7, 7: the second 7 replaces the first in its slot, leaving two entries, yet all three
        // are registered.
        auto same = std::find_if(initialRewards.begin(), initialRewards.end(),
                                 [&](const auto& entry) { return entry && entry->Id() == reward->Id(); });
        if (same != initialRewards.end())
            *same = reward;
        else
            initialRewards.push_back(reward);
        RegisterReward(reward);
    }
}

Engine::Task<> MetagameRewardSystem::Claim(std::int64_t id) {
    auto self = shared_from_this();
    std::shared_ptr<IRewardModel> reward = GetReward(id);
    if (!reward || reward->Status() != RewardStatus::Granted) co_return;
    auto local = RewardSystem::Claim(id);
    // A failed local claim throws here, before anything is sent.
    co_await local;
    auto context = Context();
    auto connection = context ? context->Get<Systems::IConnectionSystem>() : nullptr;
    if (!connection)
        throw Engine::NullReferenceException("MetagameRewardSystem.Claim: there is no connection system");
    ::ClaimGrantedItemPackRequest request;
    request.set_id(id);
    auto sending = connection->SendRequestAsync<::ClaimGrantedItemPackReply>(request);
    co_await sending;
}

} // namespace Tarsk

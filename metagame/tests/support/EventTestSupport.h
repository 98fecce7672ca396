/*
 * Stands in for the reward system and builds the nested event records that tests feed to the event
 * systems. FakeRewards keeps ids in call order in public vectors, which a test reads after the
 * action. The builders nest from the inside out: the results of Task go into Tier and those of
 * Tier into Info, each copied into the message that contains it.
 */
#pragma once
// What the event tests share: a reward system that records registrations and show-and-claim starts,
// and builders of the backend's event records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/context/System.h"
#include "game/rewards/IRewardSystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Testing {

// Records registrations and show-and-claim starts; nothing is shown.
class FakeRewards : public Systems::System, public IRewardSystem {
public:
    std::vector<std::int64_t> registered;
    std::vector<std::int64_t> shown;

    std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const override { return {}; }
    // Keeps just the id, so GetReward still returns null for a registered reward. The reward must
    // not be null.
    void RegisterReward(std::shared_ptr<IRewardModel> reward) override { registered.push_back(reward->Id()); }
    std::shared_ptr<IRewardModel> GetReward(std::int64_t) const override { return nullptr; }
    Engine::Task<> Claim(std::int64_t) override { co_return; }
    Engine::Task<> ShowAndClaim(std::int64_t id) override {
        shown.push_back(id);
        co_return;
    }
    Engine::Task<> Claim(std::vector<std::int64_t>) override { co_return; }
    // The list overload leaves `shown` untouched; only calls with a single id are recorded there.
    Engine::Task<> ShowAndClaim(std::vector<std::int64_t>) override { co_return; }
};

inline ::EventInfo_EventTaskInfo Task(const std::string& id, std::int64_t completions, bool claimed, std::int64_t limit) {
    ::EventInfo_EventTaskInfo task;
    task.set_id(id);
    task.set_completions(completions);
    task.set_claimed(claimed);
    task.set_limit(limit);
    return task;
}

inline ::EventInfo_EventTierInfo Tier(const std::string& id, std::vector<::EventInfo_EventTaskInfo> tasks = {},
                                      bool locked = false, bool claimed = false) {
    ::EventInfo_EventTierInfo tier;
    tier.set_id(id);
    tier.set_locked(locked);
    tier.set_claimed(claimed);
    // add_tasks appends an empty task owned by the tier, and the assignment fills it with a copy,
    // so the order of the list becomes the order in the tier.
    for (auto& task : tasks)
        *tier.add_tasks() = task;
    return tier;
}

// Info("plain", 1, 0, 50, 100) gives starts_in 0, ends_in 50 and visible_for 100, with priority 0
// and no tiers.
inline ::EventInfo Info(const std::string& id, int instance, int startsIn, int endsIn, int visibleFor, float priority = 0,
                        std::vector<::EventInfo_EventTierInfo> tiers = {}) {
    ::EventInfo info;
    info.set_id(id);
    info.set_event_instance_id(instance);
    info.set_starts_in(startsIn);
    info.set_ends_in(endsIn);
    info.set_visible_for(visibleFor);
    info.set_priority(priority);
    for (auto& tier : tiers)
        *info.add_tiers() = tier;
    return info;
}

} // namespace Tarsk::Testing

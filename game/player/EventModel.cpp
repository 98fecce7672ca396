/*
 * Keeps an event's end times twice, as wall-clock timestamps for display and as monotonic seconds
 * for countdowns, and works out from them and the tiers what is left to do. UpdateTimeRemaining
 * sets both forms and the state together; the remaining times are then computed afresh on each
 * call. The state does not move on as time passes: IsOutdated tells the owner that new times are
 * due.
 */
#include "game/player/EventModel.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/time/Time.h"
#include "game/player/EventCount.h"

namespace Tarsk::Systems {

namespace {
// Truncates, so 12.9 seconds left gives 12 and 0.4 gives 0. The cap at 4e9 keeps the cast to 64
// bits in range, and Narrow then holds the result at 2147483647.
std::int32_t Remaining(double end) {
    const double left = end - Engine::Time::realtimeSinceStartupAsDouble();
    if (!(left > 0)) return 0;
    return EventCount::Narrow(static_cast<std::int64_t>(std::trunc(std::min(left, 4e9))));
}

EventModel::Timestamp LocalIn(std::int32_t seconds) {
    return Engine::WallClock::LocalNow() + std::chrono::seconds(seconds);
}
} // namespace

// Members are initialised in the order the class declares them, so id is built before contentId is
// moved from; declaring contentId first would break the id.
EventModel::EventModel(std::string contentId, std::int32_t instanceId, std::int32_t lockTimeRemaining,
                       std::int32_t activeTimeRemaining, std::int32_t claimTimeRemaining, float priority,
                       std::vector<TierPtr> tiers, RankingPtr rankingModel)
    : id(GetId(contentId, instanceId)), contentId(std::move(contentId)), instanceId(instanceId),
      priority(priority), tiers(std::move(tiers)), rankingModel(std::move(rankingModel)) {
    UpdateTimeRemaining(lockTimeRemaining, activeTimeRemaining, claimTimeRemaining);
}

std::string EventModel::GetId(const std::string& contentId, std::int32_t instanceId) {
    std::string result = contentId;
    result += '_';
    result += std::to_string(instanceId);
    return result;
}

// Replaces a display end set through SetActiveEndTimestamp as well. The monotonic clock is read
// once so that the three ends share one starting point.
void EventModel::UpdateTimeRemaining(std::int32_t lock, std::int32_t active, std::int32_t claim) {
    lockEndTimestamp = LocalIn(lock);
    activeEndTimestamp = LocalIn(active);
    claimEndTimestamp = LocalIn(claim);
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    lockEnd = now + lock;
    activeEnd = now + active;
    claimEnd = now + claim;
    if (active >= 1)
        state = StateType::Active;
    else if (lock >= 1)
        state = StateType::Locked;
    else
        state = StateType::Ended;
}

std::int32_t EventModel::LockTimeRemaining() const {
    return Remaining(lockEnd);
}
std::int32_t EventModel::ActiveTimeRemaining() const {
    return Remaining(activeEnd);
}
std::int32_t EventModel::ClaimTimeRemaining() const {
    return Remaining(claimEnd);
}

bool EventModel::IsLastTierClaimed() const {
    return !tiers.empty() && tiers.back() && tiers.back()->IsClaimed;
}

bool EventModel::IsLastTierCompleted() const {
    return !tiers.empty() && tiers.back() && tiers.back()->IsCompleted();
}

// Walks back from the last tier to the nearest completed one; later unfinished or null tiers are
// skipped. With tiers present but none completed there is nothing to claim, hence true, while an
// empty list gives false.
bool EventModel::IsLastCompletedTierClaimed() const {
    if (tiers.empty()) return false;
    for (auto it = tiers.rbegin(); it != tiers.rend(); ++it)
        if (*it && (*it)->IsCompleted()) return (*it)->IsClaimed;
    return true;
}

// No ranking, or a ranking without rewards, counts as claimed, so it does not hold back IsClaimed.
bool EventModel::IsRewardClaimed() const {
    return !rankingModel || !rankingModel->HasRewards || rankingModel->Claimed;
}

// Turns true within the last second of the window, as the remaining time truncates to 0. A state
// of None is not outdated.
bool EventModel::IsOutdated() const {
    return (state == StateType::Locked && LockTimeRemaining() == 0) ||
           (state == StateType::Active && ActiveTimeRemaining() == 0) ||
           (state == StateType::Ended && ClaimTimeRemaining() == 0);
}

} // namespace Tarsk::Systems

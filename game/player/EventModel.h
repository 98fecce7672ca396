#pragma once
// The client's record of one event instance. Remaining times count from the moment the times arrived
// on the monotonic clock (Engine::Time::realtimeSinceStartupAsDouble), so a change of the device's
// clock or zone does not shift countdowns; the three end timestamps are local date-times from the
// wall clock (Engine::WallClock::LocalNow), for display only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/WallClock.h"
#include "game/player/EventRankingModel.h"
#include "game/player/EventTierModel.h"

namespace Tarsk::Systems {

class EventModel {
public:
    enum class StateType : std::int32_t { None = 0, Locked = 1, Active = 2, Ended = 3 };
    using TierPtr = std::shared_ptr<EventTierModel>;
    using RankingPtr = std::shared_ptr<Code::Model::EventRankingModel>;
    using Timestamp = Engine::WallClock::Instant;

    static constexpr const char* IdFormat = "{0}_{1}";

    // Times in whole seconds from now, as the backend sends them (starts_in, ends_in, visible_for).
    EventModel(std::string contentId, std::int32_t instanceId, std::int32_t lockTimeRemaining,
               std::int32_t activeTimeRemaining, std::int32_t claimTimeRemaining, float priority,
               std::vector<TierPtr> tiers, RankingPtr rankingModel);

    // The content id, an underscore, the instance number.
    static std::string GetId(const std::string& contentId, std::int32_t instanceId);

    // New end times from now; the state becomes Active (active >= 1), else Locked (lock >= 1), else Ended.
    void UpdateTimeRemaining(std::int32_t lockTimeRemaining, std::int32_t activeTimeRemaining,
                             std::int32_t claimTimeRemaining);
    void UpdateRankingModel(RankingPtr newModel) { rankingModel = std::move(newModel); }

    const std::string& Id() const { return id; }
    const std::string& ContentId() const { return contentId; }
    std::int32_t InstanceId() const { return instanceId; }
    Timestamp LockEndTimestamp() const { return lockEndTimestamp; }
    Timestamp ActiveEndTimestamp() const { return activeEndTimestamp; }
    // The displayed end only; the countdown keeps its own end time.
    void SetActiveEndTimestamp(Timestamp value) { activeEndTimestamp = value; }
    Timestamp ClaimEndTimestamp() const { return claimEndTimestamp; }
    float Priority() const { return priority; }
    const std::vector<TierPtr>& Tiers() const { return tiers; }
    std::vector<TierPtr>& Tiers() { return tiers; }
    StateType State() const { return state; }
    void SetState(StateType value) { state = value; }
    const RankingPtr& RankingModel() const { return rankingModel; }

    // Whole seconds to the matching end, truncated, never below 0.
    std::int32_t LockTimeRemaining() const;
    std::int32_t ActiveTimeRemaining() const;
    std::int32_t ClaimTimeRemaining() const;

    bool IsValid() const { return state != StateType::None; }
    bool IsLocked() const { return state == StateType::Locked; }
    bool IsActive() const { return state == StateType::Active; }
    bool HasEnded() const { return state == StateType::Ended; }
    bool IsLastTierClaimed() const;
    bool IsLastTierCompleted() const;
    bool IsLastCompletedTierClaimed() const;
    bool IsRewardClaimed() const;
    bool IsClaimed() const { return IsLastCompletedTierClaimed() && IsRewardClaimed(); }
    // The current state's window has run out.
    bool IsOutdated() const;
    bool IsTemporary() const { return instanceId == 0; }
    bool HasRanking() const { return rankingModel && rankingModel->IsValid(); }

private:
    std::string id;
    std::string contentId;
    std::int32_t instanceId;
    Timestamp lockEndTimestamp{};
    Timestamp activeEndTimestamp{};
    Timestamp claimEndTimestamp{};
    float priority;
    std::vector<TierPtr> tiers;
    StateType state = StateType::Active;
    RankingPtr rankingModel;
    // Monotonic end times (seconds since start-up).
    double lockEnd = 0;
    double activeEnd = 0;
    double claimEnd = 0;
};

} // namespace Tarsk::Systems

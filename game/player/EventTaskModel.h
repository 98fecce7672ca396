#pragma once
#include <cstdint>
#include <string>

#include "messages/MessagesFwd.h"

namespace Tarsk::Systems {

// One task of an event tier. IsCompleted starts false whatever the progress; the event system sets it.
class EventTaskModel {
public:
    EventTaskModel(std::string id, std::int32_t progress, bool claimed, std::int32_t limit,
                   std::int32_t streak, std::int32_t streakLimit)
        : id(std::move(id)), Progress(progress), IsClaimed(claimed), Limit(limit), Streak(streak),
          StreakLimit(streakLimit) {}
    // From the wire record, its 64-bit counts narrowed with EventCount.
    explicit EventTaskModel(const ::EventInfo_EventTaskInfo& info);

    const std::string& Id() const { return id; }

private:
    std::string id;

public:
    std::int32_t Progress;
    bool IsClaimed;
    bool IsCompleted = false;
    std::int32_t Limit;
    std::int32_t Streak;
    std::int32_t StreakLimit;
};

} // namespace Tarsk::Systems

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/player/EventTaskModel.h"

namespace Tarsk::Systems {

// One tier of an event; its tasks list is never none.
class EventTierModel {
public:
    using TaskPtr = std::shared_ptr<EventTaskModel>;

    // An empty content id takes the tier's own id.
    EventTierModel(std::string id, const std::string& contentId, bool locked, bool claimed,
                   std::vector<TaskPtr> tasks);

    const std::string& Id() const { return id; }
    const std::string& ContentId() const { return contentId; }
    const std::vector<TaskPtr>& Tasks() const { return tasks; }
    std::vector<TaskPtr>& Tasks() { return tasks; }

    // A repetition made from another content tier.
    bool IsPrestige() const { return id != contentId; }
    // Every task completed and claimed; a tier without tasks is completed.
    bool IsCompleted() const;
    int ClaimedCount() const;
    int CompletedCount() const;

private:
    std::string id;
    std::string contentId;

public:
    bool IsLocked;
    bool IsClaimed;

private:
    std::vector<TaskPtr> tasks;
};

} // namespace Tarsk::Systems

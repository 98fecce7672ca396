/*
 * Builds tier and task models and derives a tier's progress from its tasks' flags, which are read
 * on each call, so a change made to a shared task shows at once.
 */
#include "game/player/EventTierModel.h"

#include <algorithm>

#include "game/player/EventCount.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

EventTaskModel::EventTaskModel(const ::EventInfo_EventTaskInfo& info)
    : EventTaskModel(info.id(), EventCount::Narrow(info.completions()), info.claimed(),
                     EventCount::Narrow(info.limit()), EventCount::Narrow(info.streak()),
                     EventCount::Narrow(info.streak_limit())) {}

// The fallback reads this->id because the parameter has been moved from by then; it relies on id
// being declared before contentId.
EventTierModel::EventTierModel(std::string id, const std::string& contentId, bool locked, bool claimed,
                               std::vector<TaskPtr> tasks)
    : id(std::move(id)), contentId(contentId.empty() ? this->id : contentId), IsLocked(locked),
      IsClaimed(claimed), tasks(std::move(tasks)) {}

// Three tasks completed but one unclaimed give a CompletedCount of 3 and still false here. A null
// task also makes this false, while the counts skip it.
bool EventTierModel::IsCompleted() const {
    return std::all_of(tasks.begin(), tasks.end(),
                       [](const TaskPtr& task) { return task && task->IsCompleted && task->IsClaimed; });
}

int EventTierModel::ClaimedCount() const {
    return static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [](const TaskPtr& t) { return t && t->IsClaimed; }));
}

int EventTierModel::CompletedCount() const {
    return static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [](const TaskPtr& t) { return t && t->IsCompleted; }));
}

} // namespace Tarsk::Systems

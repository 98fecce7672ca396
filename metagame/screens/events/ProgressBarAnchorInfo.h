#pragma once
// What a progress bar drawn across the tier strip needs for one stretch: the markers of the tier it
// starts at and of the next one, and how far the tasks of the first have come.
#include <cstdint>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarsk::Code::Metagame::States::Events {

class ProgressBarAnchorInfo {
public:
    ProgressBarAnchorInfo(Engine::Ref<Engine::Transform> current, Engine::Ref<Engine::Transform> next,
                          std::int32_t claimedTasks, std::int32_t tasksTotal)
        : current(std::move(current)), next(std::move(next)), claimedTasks(claimedTasks), tasksTotal(tasksTotal) {}

    const Engine::Ref<Engine::Transform>& Current() const { return current; }
    const Engine::Ref<Engine::Transform>& Next() const { return next; }
    std::int32_t ClaimedTasks() const { return claimedTasks; }
    std::int32_t TasksTotal() const { return tasksTotal; }

private:
    Engine::Ref<Engine::Transform> current;
    Engine::Ref<Engine::Transform> next;
    std::int32_t claimedTasks;
    std::int32_t tasksTotal;
};

} // namespace Tarsk::Code::Metagame::States::Events

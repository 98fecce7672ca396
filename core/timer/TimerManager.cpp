/*
 * Keeps the scheduled tasks in a vector ordered by due time, with two side queues that absorb
 * changes requested between or during ticks. Each tick reads the clock once, drains the queues,
 * then walks the vector up to the first task that is not yet due. Rescheduling a periodic task
 * breaks the order, so the vector is sorted again before the tick ends.
 */
#include "core/timer/TimerManager.h"

#include <algorithm>

#include "core/timer/Timer.h"
#include "engine/time/Time.h"

namespace ZEV::Timer {

TimerManager::TimerTask::TimerTask(int id, std::function<void()> action, float delay, float time, bool repeat)
    : id_(id), action_(std::move(action)), repeat_(repeat), timeOfRun_(time + delay), delay_(delay) {}

TimerManager::TimerManager() {
    sortedTasks.reserve(20);
    toAdd.reserve(20);
    toRemove.reserve(20);
}

void TimerManager::Awake() { Timer::RegisterTimer(Engine::Ref<TimerManager>(this)); }

void TimerManager::OnDestroy() { Timer::UnregisterTimer(); }

int TimerManager::AddTask(std::function<void()> action, float delay, bool repeat) {
    // Incremented before use, so the first id is 1, clear of the -1 that means no task.
    ++count;
    // The delay counts from this call, not from the tick that merges the task: a delay of 2 asked
    // at 10.0 is due at 12.0.
    toAdd.emplace_back(count, std::move(action), delay, Engine::Time::realtimeSinceStartup(), repeat);
    return count;
}

void TimerManager::RemoveTask(int taskId) {
    if (taskId != Timer::UNINITIALIZED_TASK_ID) toRemove.push_back(taskId);
}

void TimerManager::Update() {
    currentTime = Engine::Time::realtimeSinceStartup();
    ProcessToRemove();
    AddNewTasksToSortedTasks();
    bool periodicRan = false;
    try {
        periodicRan = RunTasks();
    } catch (...) {
        // Periodic tasks that ran before the failure have moved on; the next tick needs the order.
        SortTasks();
        throw;
    }
    if (periodicRan) SortTasks();
}

void TimerManager::ProcessToRemove() {
    for (int id : toRemove) {
        // Both lists are searched because a task can be added and removed before the same tick; it
        // is then dropped without ever running.
        RemoveTaskFromTaskList(toAdd, id);
        RemoveTaskFromTaskList(sortedTasks, id);
    }
    toRemove.clear();
}

void TimerManager::AddNewTasksToSortedTasks() {
    if (toAdd.empty()) return;
    for (auto& task : toAdd) sortedTasks.push_back(std::move(task));
    toAdd.clear();
    SortTasks();
}

bool TimerManager::RunTasks() {
    bool periodicRan = false;
    // Callbacks only queue changes, so the list stays as it is during the walk.
    for (std::size_t i = 0; i < sortedTasks.size(); ++i) {
        TimerTask& task = sortedTasks[i];
        // The list is sorted, so no later entry can be due either.
        if (task.TimeOfRun() > currentTime) break;
        if (task.Repeat()) {
            // Moved on before the callback, so a throw cannot leave the old due time in place.
            // Missed periods are caught up one per tick: due at 10 with a period of 1, a tick at
            // 12.5 sets 11, which the next tick runs.
            task.DesignateNextRunTime();
            periodicRan = true;
        } else {
            // Queued before the callback, so a one-shot task that throws is still removed at the
            // start of the next tick.
            RemoveTask(task.Id());
        }
        if (task.Action()) task.Action()();
    }
    return periodicRan;
}

void TimerManager::SortTasks() {
    // The sort is not stable: tasks with equal due times may run in either order.
    std::sort(sortedTasks.begin(), sortedTasks.end(),
              [](const TimerTask& a, const TimerTask& b) { return a.TimeOfRun() < b.TimeOfRun(); });
}

void TimerManager::RemoveTaskFromTaskList(std::vector<TimerTask>& list, int taskId) {
    // Walking backwards keeps the indices still to visit valid after an erase.
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i].Id() == taskId) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace ZEV::Timer

// The stored fields of TimerManager's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Timer::TimerManager, Engine::Behaviour)

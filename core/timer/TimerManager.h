#pragma once
// The process's scheduler of delayed and periodic callbacks, ticked once per frame and timed on the
// real-time clock (Engine::Time::realtimeSinceStartup: not scaled, not paused by the game).
//
// Additions and removals only queue; a tick applies the queued removals, then the additions, then runs
// every due task once, earliest first. So a task never runs during AddTask, a task added by a callback
// runs no earlier than the next tick, and a removal asked during a tick takes effect at the next one.
// A periodic task's next run is its previous scheduled run plus its period, so it does not drift.
// A failing callback ends the tick at that task; the rest stay scheduled (the engine logs the failure).
// Created, it registers itself as Timer's manager; destroyed, it clears that registration.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ZEV::Timer {

class TimerManager : public Engine::Behaviour {
public:
    class TimerTask {
    public:
        TimerTask(int id, std::function<void()> action, float delay, float time, bool repeat);

        int Id() const { return id_; }
        const std::function<void()>& Action() const { return action_; }
        bool Repeat() const { return repeat_; }
        float TimeOfRun() const { return timeOfRun_; }
        void SetTimeOfRun(float time) { timeOfRun_ = time; }
        float Delay() const { return delay_; }
        void DesignateNextRunTime() { timeOfRun_ += delay_; }

    private:
        int id_;
        std::function<void()> action_;
        bool repeat_;
        float timeOfRun_;
        float delay_;
    };

    TimerManager();

    // Returns the new task's id; ids count up from 1 across all managers of the process.
    int AddTask(std::function<void()> action, float delay, bool repeat);
    // Queues the removal; -1 is ignored.
    void RemoveTask(int taskId);

    ENGINE_DECLARE_FIELDS(TimerManager)

protected:
    void Awake() override;
    void OnDestroy() override;
    // One tick.
    void Update() override;

private:
    void ProcessToRemove();
    void AddNewTasksToSortedTasks();
    bool RunTasks();
    void SortTasks();
    static void RemoveTaskFromTaskList(std::vector<TimerTask>& list, int taskId);

    static inline int count = 0;
    std::vector<TimerTask> sortedTasks;
    std::vector<TimerTask> toAdd;
    std::vector<int> toRemove;
    float currentTime = 0;
};

} // namespace ZEV::Timer

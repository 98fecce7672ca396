/*
 * Forwards static calls to whichever manager and converter are registered at that moment. Both
 * slots are shared by the whole process, so a later registration replaces the earlier one.
 */
#include "core/timer/Timer.h"

#include "core/timer/TimerManager.h"
#include "engine/math/Mathf.h"

namespace ZEV::Timer {

int Timer::AddTask(float delay, std::function<void()> action) {
    // The caller may hand this id back to RemoveTask, since the manager ignores it.
    if (!timerManager_) return UNINITIALIZED_TASK_ID;
    return timerManager_->AddTask(std::move(action), delay, false);
}

int Timer::AddPeriodicTask(float delay, std::function<void()> action) {
    if (!timerManager_) return UNINITIALIZED_TASK_ID;
    return timerManager_->AddTask(std::move(action), delay, true);
}

void Timer::RemoveTask(int taskId) {
    if (timerManager_) timerManager_->RemoveTask(taskId);
}

void Timer::RegisterTimeToTextConverter(std::shared_ptr<ITimeToTextConverter> converter) {
    timeToTextConverter_ = std::move(converter);
}

std::string Timer::TimeToText(float time) {
    if (timeToTextConverter_) return timeToTextConverter_->Convert(time);
    // 2.1 reads as "3", while exactly 2.0 stays "2".
    return std::to_string(Engine::Mathf::CeilToInt(time));
}

void Timer::RegisterTimer(Engine::Ref<TimerManager> manager) { timerManager_ = std::move(manager); }

void Timer::UnregisterTimer() { timerManager_ = {}; }

} // namespace ZEV::Timer

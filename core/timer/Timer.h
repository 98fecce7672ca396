#pragma once
// What game code calls: the registered TimerManager's scheduling and the registered time-to-text
// converter. Without a manager nothing is scheduled (-1); without a converter a time reads as its
// whole seconds rounded up.
#include <functional>
#include <memory>
#include <string>

#include "core/timer/ITimeToTextConverter.h"
#include "engine/scene/Ref.h"

namespace ZEV::Timer {

class TimerManager;

class Timer {
public:
    static constexpr int UNINITIALIZED_TASK_ID = -1;

    static int AddTask(float delay, std::function<void()> action);
    static int AddPeriodicTask(float delay, std::function<void()> action);
    static void RemoveTask(int taskId);

    static void RegisterTimeToTextConverter(std::shared_ptr<ITimeToTextConverter> converter);
    static std::string TimeToText(float time);

    static void RegisterTimer(Engine::Ref<TimerManager> manager);
    static void UnregisterTimer();

    static const Engine::Ref<TimerManager>& timerManager() { return timerManager_; }
    static const std::shared_ptr<ITimeToTextConverter>& timeToTextConverter() { return timeToTextConverter_; }

private:
    static inline Engine::Ref<TimerManager> timerManager_;
    static inline std::shared_ptr<ITimeToTextConverter> timeToTextConverter_;
};

} // namespace ZEV::Timer

#include "engine/tasks/Waits.h"

#include "engine/time/Time.h"

namespace Engine {

namespace {
std::exception_ptr Canceled() { return std::make_exception_ptr(OperationCanceledException()); }

Task<> ScheduleWait(PlayerLoopTiming timing, CancellationToken token, std::function<bool()> ready) {
    auto state = std::make_shared<detail::TaskState<void>>();
    if (token.IsCancellationRequested()) {
        state->TryFail(Canceled());
        return Task<>(state);
    }
    PlayerLoop::Schedule(timing, [state, token, ready = std::move(ready)] {
        if (state->IsDone()) return true;
        if (token.IsCancellationRequested()) {
            state->TryFail(Canceled());
            return true;
        }
        try {
            if (!ready()) return false;
        } catch (...) {
            state->TryFail(std::current_exception());
            return true;
        }
        state->TrySetResult();
        return true;
    });
    return Task<>(state);
}
} // namespace

double ClockNow(DelayType type) {
    switch (type) {
    case DelayType::DeltaTime: return Time::timeAsDouble();
    case DelayType::UnscaledDeltaTime: return Time::unscaledTimeAsDouble();
    case DelayType::Realtime: return Time::realtimeSinceStartupAsDouble();
    }
    return 0;
}

Task<> Yield(PlayerLoopTiming timing, CancellationToken token) {
    return ScheduleWait(timing, token, [] { return true; });
}

Task<> NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    int target = Time::frameCount() + 1;
    return ScheduleWait(timing, token, [target] { return Time::frameCount() >= target; });
}

Task<> DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
    int target = Time::frameCount() + frames;
    return ScheduleWait(timing, token, [target] { return Time::frameCount() >= target; });
}

Task<> Delay(float seconds, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
    double start = ClockNow(type);
    return ScheduleWait(timing, token,
                        [start, seconds, type] { return ClockNow(type) - start + kDelayTolerance >= seconds; });
}

Task<> Delay(std::chrono::milliseconds duration, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
    return Delay(static_cast<float>(duration.count()) / 1000.0f, type, timing, token);
}

Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    return ScheduleWait(timing, token, std::move(predicate));
}

Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    return ScheduleWait(timing, token, [predicate = std::move(predicate)] { return !predicate(); });
}

} // namespace Engine

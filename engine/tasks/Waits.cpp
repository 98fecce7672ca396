/*
 * Turns each wait into a pooled step that the frame loop runs until its condition holds. The
 * public functions describe the condition to ScheduleWait, which pairs a step with a task state
 * and hands the step to PlayerLoop. Run ends the task, and Release puts the step, and the state if
 * nobody else holds it, back in the pool. The pool has no lock, so waits must start and finish on
 * one thread.
 */
#include "engine/tasks/Waits.h"

#include <memory>
#include <vector>

#include "engine/time/Time.h"

namespace Engine {

namespace {
std::exception_ptr Canceled() { return std::make_exception_ptr(OperationCanceledException()); }

// One wait on the frame loop: its task's state, its token and when it is ready. Waits and their
// states are kept in a pool and used again once finished, so a warm wait allocates nothing.
class WaitStep final : public detail::LoopStep {
public:
    enum class Kind { Always, Frame, Delay, Predicate };

    // Returns true once the wait is over. The token is checked before the condition, so a wait
    // that is both cancelled and ready in the same check ends as cancelled.
    bool Run() override {
        if (state->IsDone()) return true;
        if (token.IsCancellationRequested()) {
            state->TryFail(Canceled());
            return true;
        }
        // Only the condition is guarded: a throwing predicate fails the task, while an exception
        // out of TrySetResult below is not taken for the wait's own failure.
        try {
            if (!Ready()) return false;
        } catch (...) {
            state->TryFail(std::current_exception());
            return true;
        }
        state->TrySetResult();
        return true;
    }

    void Release() noexcept override;

    std::shared_ptr<detail::TaskState<void>> state;
    CancellationToken token;
    Kind kind = Kind::Always;
    int frame = 0;
    double start = 0;
    float seconds = 0;
    DelayType clock = DelayType::DeltaTime;
    bool negate = false;
    std::function<bool()> predicate;

private:
    bool Ready() const {
        switch (kind) {
        case Kind::Always: return true;
        case Kind::Frame: return Time::frameCount() >= frame;
        // With start 5 and seconds 1 this holds from a clock of about 5.99999. A zero or negative
        // delay is ready at the first check.
        case Kind::Delay: return ClockNow(clock) - start + kDelayTolerance >= seconds;
        // WaitUntil leaves negate false and ends on true; WaitWhile sets it and ends on false.
        case Kind::Predicate: return predicate() != negate;
        }
        return true;
    }
};

struct WaitPool {
    std::vector<std::unique_ptr<WaitStep>> free;
    // Finished states nobody else held, ready to be pending again.
    std::vector<std::shared_ptr<detail::TaskState<void>>> states;
};

WaitPool& Pool() {
    static WaitPool pool;
    return pool;
}

// A pooled state is finished, so it has to be reset before a new task can wait on it.
std::shared_ptr<detail::TaskState<void>> NewState() {
    auto& states = Pool().states;
    if (states.empty()) return detail::MakeTaskState<void>();
    auto state = std::move(states.back());
    states.pop_back();
    state->ResetForReuse();
    return state;
}

void WaitStep::Release() noexcept {
    // A state the task still refers to stays with it; one nobody holds is used again.
    if (state && state.use_count() == 1 && state->IsDone()) Pool().states.push_back(std::move(state));
    state.reset();
    token = CancellationToken();
    // Drops what the predicate captured, which would otherwise live on in the pool.
    predicate = nullptr;
    // The pool owns the step again from here, so the caller must not delete it.
    Pool().free.emplace_back(this);
}

// Set up fills the wait's condition; the wait is scheduled unless its token is already cancelled.
template <class SetUp>
Task<> ScheduleWait(PlayerLoopTiming timing, const CancellationToken& token, SetUp&& setUp) {
    auto state = NewState();
    // Checked before a step is taken, so an already cancelled wait never runs setUp and never
    // reaches the loop.
    if (token.IsCancellationRequested()) {
        state->TryFail(Canceled());
        return Task<>(std::move(state));
    }
    auto& free = Pool().free;
    std::unique_ptr<WaitStep> step;
    if (free.empty()) {
        step = std::make_unique<WaitStep>();
    } else {
        step = std::move(free.back());
        free.pop_back();
    }
    step->state = state;
    step->token = token;
    // Only WaitWhile sets this flag, so a reused step could still carry it from an earlier wait.
    step->negate = false;
    setUp(*step);
    // Ownership passes to the loop until Release returns the step to the pool.
    PlayerLoop::Schedule(timing, step.release());
    return Task<>(std::move(state));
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
    return ScheduleWait(timing, token, [](WaitStep& w) { w.kind = WaitStep::Kind::Always; });
}

Task<> NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    return DelayFrame(1, timing, std::move(token));
}

Task<> DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
    // Fixed at the call: three frames from frame 100 gives 103. The check uses >=, so zero frames
    // is ready the next time the timing runs.
    const int target = Time::frameCount() + frames;
    return ScheduleWait(timing, token, [target](WaitStep& w) {
        w.kind = WaitStep::Kind::Frame;
        w.frame = target;
    });
}

Task<> Delay(float seconds, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
    const double start = ClockNow(type);
    // Capturing by reference is fine because setUp runs, if at all, before ScheduleWait returns.
    return ScheduleWait(timing, token, [&](WaitStep& w) {
        w.kind = WaitStep::Kind::Delay;
        w.start = start;
        w.seconds = seconds;
        w.clock = type;
    });
}

Task<> Delay(std::chrono::milliseconds duration, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
    // Converted before dividing, so 1500 ms becomes 1.5 s and no fraction is cut off.
    return Delay(static_cast<float>(duration.count()) / 1000.0f, type, timing, token);
}

Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    return ScheduleWait(timing, token, [&](WaitStep& w) {
        w.kind = WaitStep::Kind::Predicate;
        w.predicate = std::move(predicate);
    });
}

Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    return ScheduleWait(timing, token, [&](WaitStep& w) {
        w.kind = WaitStep::Kind::Predicate;
        w.predicate = std::move(predicate);
        w.negate = true;
    });
}

} // namespace Engine

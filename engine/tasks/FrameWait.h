#pragma once
// A reusable per-frame wait: an object a loop keeps and awaits again and again. Each `co_await`
// arms it and suspends until the next run of its timing (as Yield: later in this frame when the timing
// is still ahead). Armed waits resume in the order they were armed, so loops that wait once per frame
// resume in the order they were started. A cancelled token ends the await with
// OperationCanceledException (at once when it is already cancelled, else at the timing's next check).
//
// The first await allocates the step the frame loop holds; later awaits allocate nothing. One
// coroutine awaits it at a time (a second await while armed is InvalidOperationException). Destroying
// the wait while armed (the awaiting coroutine's frame torn down) leaves the step to the frame loop,
// which drops it without resuming anything.
//
//     Engine::FrameWait endOfFrame(PlayerLoopTiming::EndOfFrame, token);
//     while (true) { Tick(); co_await endOfFrame; }
#include <coroutine>
#include <cstdint>

#include "engine/tasks/Cancellation.h"
#include "engine/time/PlayerLoop.h"

namespace Engine {

class FrameWait {
public:
    explicit FrameWait(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
    ~FrameWait();
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;

    PlayerLoopTiming timing() const { return timing_; }
    const CancellationToken& token() const { return token_; }
    // Whether a coroutine waits on it now.
    bool armed() const;

    struct Awaiter {
        FrameWait& wait;
        bool await_ready() const noexcept { return wait.token_.IsCancellationRequested(); }
        void await_suspend(std::coroutine_handle<> handle) { wait.Arm(handle); }
        void await_resume() const { wait.token_.ThrowIfCancellationRequested(); }
    };
    Awaiter operator co_await() noexcept { return Awaiter{*this}; }

private:
    class Step;
    void Arm(std::coroutine_handle<> handle);

    PlayerLoopTiming timing_;
    CancellationToken token_;
    Step* step_ = nullptr;
};

} // namespace Engine

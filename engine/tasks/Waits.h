#pragma once
// Waits on the frame loop. Each ends inside Application::Step at its timing; a cancelled token ends
// the wait with OperationCanceledException at the next check (at once when already cancelled).
//   Yield       the next time the timing runs (later in this frame when it is still ahead)
//   NextFrame   the timing in the next frame
//   DelayFrame  the timing n frames after this one
//   Delay       once the time has passed, in scaled game time, unscaled time or real time
//   WaitUntil   the first check at which the predicate holds, tested once per frame
#include <chrono>
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/time/PlayerLoop.h"
#include "engine/tasks/Task.h"

namespace Engine {

Task<> Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> Delay(float seconds, DelayType type = DelayType::DeltaTime, PlayerLoopTiming timing = PlayerLoopTiming::Update,
             CancellationToken token = {});
Task<> Delay(std::chrono::milliseconds duration, DelayType type = DelayType::DeltaTime,
             PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});

// Delays compare sums of float frame deltas with float durations; the tolerance keeps ten steps of
// 0.1 s at one second.
inline constexpr double kDelayTolerance = 1e-5;

// The current value of a delay type's clock.
double ClockNow(DelayType type);

} // namespace Engine

/*
 * Checks tasks and the waits built on them: when a coroutine body runs, how results, failures and
 * cancellation reach the awaiter, and in which frame a wait ends. Small coroutines note their
 * progress in a list passed by reference, and the tests complete a source or run frames and
 * compare the list. Completing a source resumes its waiter inside that very call, while timed
 * waits resume only in the frame loop. Later tests cover posts from other threads, teardown by a
 * reset, and worker threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/MainThread.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class TaskTest : public Testing::EngineTest {};

Task<int> Immediate(std::vector<std::string>& trace) {
    trace.push_back("immediate body");
    co_return 7;
}

Task<> WaitsOn(Task<> inner, std::vector<std::string>& trace) {
    trace.push_back("before wait");
    co_await inner;
    trace.push_back("after wait");
}

// A failure of the inner task is rethrown by the await and so becomes the failure of this task.
Task<int> AddsOne(Task<int> inner) { co_return co_await inner + 1; }

Task<> Throws() {
    throw ArgumentException("boom");
    // Not reached, but it makes the function a coroutine. Without it the exception would leave the
    // call itself instead of being stored in the task.
    co_return;
}

Task<> WaitsOnAndThrows(Task<> inner) {
    co_await inner;
    throw ArgumentException("after wait");
}

// Turns the outcome into text, so a test can tell a caught failure from a normal end by the result
// alone.
Task<std::string> Catches(Task<> inner) {
    try {
        co_await inner;
    } catch (const ArgumentException& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "none";
}

TEST_F(TaskTest, BodyRunsEagerlyUpToFirstUnfinishedWait) {
    std::vector<std::string> trace;
    TaskCompletionSource<> tcs;
    trace.push_back("call");
    auto t = WaitsOn(tcs.Task(), trace);
    trace.push_back("returned");
    EXPECT_FALSE(t.IsCompleted());
    tcs.SetResult();
    trace.push_back("set");
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    // "after wait" stands before "set" because SetResult runs the rest of the coroutine before it
    // returns.
    EXPECT_EQ(trace, (std::vector<std::string>{"call", "before wait", "returned", "after wait", "set"}));
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesInline) {
    std::vector<std::string> trace;
    // A default task is already complete, so the coroutine reaches its end without suspending and
    // no frame is needed.
    auto t = WaitsOn(Task<>(), trace);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(trace, (std::vector<std::string>{"before wait", "after wait"}));

    auto value = AddsOne(Immediate(trace));
    ASSERT_TRUE(value.IsCompleted());
    EXPECT_EQ(value.Result(), 8);
}

TEST_F(TaskTest, DefaultTaskIsComplete) {
    Task<> t;
    Task<int> v;
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_TRUE(v.IsCompletedSuccessfully());
    EXPECT_EQ(v.Result(), 0);
}

TEST_F(TaskTest, FailureReachesTheAwaiter) {
    // This task has already failed when it is awaited; the one below fails while its awaiter is
    // suspended.
    auto direct = Catches(Throws());
    EXPECT_EQ(direct.Result(), "caught boom");

    TaskCompletionSource<> tcs;
    auto later = Catches(tcs.Task());
    tcs.SetException(std::make_exception_ptr(ArgumentException("late")));
    EXPECT_EQ(later.Result(), "caught late");
    EXPECT_THROW(Throws().Result(), ArgumentException);
}

TEST_F(TaskTest, CompletionSourceSetsOnce) {
    TaskCompletionSource<int> tcs;
    EXPECT_TRUE(tcs.TrySetResult(3));
    // The first outcome stays. The Try forms report a later attempt with false, while SetResult
    // throws.
    EXPECT_FALSE(tcs.TrySetResult(4));
    EXPECT_THROW(tcs.SetResult(5), InvalidOperationException);
    EXPECT_FALSE(tcs.TrySetCanceled());
    EXPECT_EQ(tcs.Task().Result(), 3);
    TaskCompletionSource<> pending;
    // Result does not block on an unfinished task; it throws.
    EXPECT_THROW(pending.Task().Result(), InvalidOperationException);
}

TEST_F(TaskTest, WhenAllCompletesAtTheLastAndFailsWithTheFirstFailure) {
    TaskCompletionSource<int> a, b, c;
    auto all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task(), c.Task()});
    a.SetResult(1);
    // The sources complete in the order a, c, b, yet the results below are in the order of the
    // list.
    c.SetResult(3);
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult(2);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    TaskCompletionSource<> d, e, f;
    auto failing = WhenAll(d.Task(), e.Task(), f.Task());
    e.SetException(std::make_exception_ptr(ArgumentException("first")));
    // One failure ends the whole at once, although the other two are still pending. The second
    // failure, set afterwards, does not replace the first.
    ASSERT_TRUE(failing.IsFaulted());
    d.SetException(std::make_exception_ptr(ArgumentException("second")));
    try {
        failing.Result();
        FAIL();
    } catch (const ArgumentException& ex) {
        EXPECT_STREQ(ex.what(), "first");
    }
    // With nothing to wait for, the result is complete from the start.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

Task<> Trace(std::vector<int>& frames, Task<> wait) {
    co_await wait;
    frames.push_back(Time::frameCount());
}

TEST_F(TaskTest, DelayFrameResumesExactlyNFramesLater) {
    for (int n : {1, 2, 5}) {
        // Moves away from the frame at which the last round ended, so the check must hold relative
        // to the start.
        Frames(3);
        std::vector<int> frames;
        int start = Time::frameCount();
        auto t = Trace(frames, DelayFrame(n));
        // Runs two frames more than needed, so a late resume shows up with its wrong frame number
        // and not just as missing.
        Frames(n + 2);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0], start + n) << "n=" << n;
    }
}

TEST_F(TaskTest, YieldAndNextFrame) {
    std::vector<int> yielded, next;
    Frames(1);
    auto a = Trace(yielded, Yield());
    auto b = Trace(next, NextFrame());
    EXPECT_TRUE(yielded.empty());
    Frames(1);
    // Called between frames 1 and 2, both waits end in frame 2; there is no frame in progress that
    // could still resume them.
    EXPECT_EQ(yielded, std::vector<int>{2});
    EXPECT_EQ(next, std::vector<int>{2});
}

// With scaled time the wait ends at seconds / (0.1 * timeScale): one second at scale 0.5 takes 20
// frames. The other two clocks ignore the scale.
struct DelayCase {
    DelayType type;
    float timeScale;
    float seconds;
    int expectedFrame; // at dt = 0.1; -1: never within 50 frames
};

std::string DelayCaseName(const ::testing::TestParamInfo<DelayCase>& info) {
    // Indexed by the value of DelayType, so the order must match the enum and a new type needs an
    // entry here. The index in the name keeps cases with the same clock apart.
    static const char* clocks[] = {"Scaled", "Unscaled", "Realtime"};
    return std::string(clocks[static_cast<int>(info.param.type)]) + "_" + std::to_string(info.index);
}

class DelayTest : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, FollowsItsClock) {
    auto c = GetParam();
    Time::SetTimeScale(c.timeScale);
    std::vector<int> frames;
    auto t = Trace(frames, Delay(c.seconds, c.type));
    // The longest finite case takes 20 frames, so an empty list after 50 means that the clock
    // stands still.
    Frames(50, 0.1f);
    if (c.expectedFrame < 0) {
        EXPECT_TRUE(frames.empty());
    } else {
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0], c.expectedFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, DelayTest,
                         ::testing::Values(DelayCase{DelayType::DeltaTime, 1, 1.0f, 10},
                                           DelayCase{DelayType::DeltaTime, 0.5f, 1.0f, 20},
                                           DelayCase{DelayType::DeltaTime, 0, 1.0f, -1},
                                           DelayCase{DelayType::DeltaTime, 2, 1.0f, 5},
                                           DelayCase{DelayType::UnscaledDeltaTime, 0, 1.0f, 10},
                                           DelayCase{DelayType::UnscaledDeltaTime, 0.5f, 0.3f, 3},
                                           DelayCase{DelayType::Realtime, 0, 0.5f, 5}),
                         DelayCaseName);

TEST_F(TaskTest, DelayInMilliseconds) {
    std::vector<int> frames;
    auto t = Trace(frames, Delay(std::chrono::milliseconds(250)));
    // Two frames make 200 ms, too little for 250; the third reaches 300, so the wait ends in frame
    // 3.
    Frames(5, 0.1f);
    EXPECT_EQ(frames, std::vector<int>{3});
}

TEST_F(TaskTest, WaitUntilTestsOncePerFrame) {
    int calls = 0;
    bool open = false;
    std::vector<int> frames;
    auto t = Trace(frames, WaitUntil([&] {
                       ++calls;
                       return open;
                   }));
    Frames(3);
    // The condition is not tested by the call itself, only once in each of the three frames.
    EXPECT_EQ(calls, 3);
    open = true;
    Frames(2);
    // The fourth test finds it open and ends the wait, so the fifth frame makes no call.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(frames, std::vector<int>{4});
}

Task<std::string> Cancellable(Task<> wait) {
    try {
        co_await wait;
        co_return "done";
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    }
}

TEST_F(TaskTest, CancellingEndsAWaitWithOperationCanceled) {
    CancellationTokenSource cts;
    // Ten seconds are far beyond the frames run here, so only the cancel can end this wait.
    auto t = Cancellable(Delay(10.0f, DelayType::DeltaTime, PlayerLoopTiming::Update, cts.Token()));
    Frames(2);
    cts.Cancel();
    EXPECT_FALSE(t.IsCompleted()); // waits end inside the frame loop
    Frames(1);
    EXPECT_EQ(t.Result(), "canceled");

    // The token is already cancelled, so the wait ends at once, without a frame.
    auto already = Cancellable(Yield(PlayerLoopTiming::Update, cts.Token()));
    EXPECT_EQ(already.Result(), "canceled");
    EXPECT_TRUE(Yield(PlayerLoopTiming::Update, cts.Token()).IsCanceled());
}

TEST_F(TaskTest, LinkedSourceCancelsWithItsParentAndCancelAfter) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    int called = 0;
    linked->Token().Register([&] { ++called; });
    EXPECT_FALSE(linked->IsCancellationRequested());
    parent.Cancel();
    EXPECT_TRUE(linked->IsCancellationRequested());
    // The parent's cancel runs the callback before it returns.
    EXPECT_EQ(called, 1);
    linked->Token().Register([&] { ++called; });
    EXPECT_EQ(called, 2); // registering on a cancelled token runs at once

    CancellationTokenSource timed;
    timed.CancelAfter(0.3f);
    // Two frames make 0.2 s, short of 0.3; the third brings the cancel.
    Frames(2, 0.1f);
    EXPECT_FALSE(timed.IsCancellationRequested());
    Frames(1, 0.1f);
    EXPECT_TRUE(timed.IsCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST_F(TaskTest, ForgottenFailureIsReportedExactlyOnce) {
    TaskCompletionSource<> tcs;
    auto failing = Catches(Task<>()); // succeeds
    failing.Forget();
    auto t = WaitsOnAndThrows(tcs.Task());
    t.Forget();
    // A forgotten task that is still pending counts as no failure yet.
    EXPECT_EQ(UnobservedFailures::Count(), 0u);
    tcs.SetResult();
    // Take also empties the list, so the next count starts again from zero.
    EXPECT_EQ(UnobservedFailures::Take().size(), 1u);
    // Here the task has already failed when it is forgotten, and it is reported all the same.
    Throws().Forget();
    EXPECT_EQ(UnobservedFailures::Count(), 1u);
    Task<>::FromCanceled().Forget();
    EXPECT_EQ(UnobservedFailures::Take().size(), 1u); // cancellation is not a failure
}

// A capturing lambda coroutine would read its captures from a destroyed closure once it resumes, so
// coroutines take what they use as parameters.
Task<> RecordsFrameFlag(std::atomic<bool>& inFrame) {
    co_await Delay(0.1f);
    inFrame = Application::IsInFrame();
}

TEST_F(TaskTest, NothingResumesOutsideTheFrameLoop) {
    std::vector<int> frames;
    std::atomic<bool> inFrame{false};
    auto t = Trace(frames, Yield());
    auto check = RecordsFrameFlag(inFrame);
    EXPECT_TRUE(frames.empty());
    Frames(3, 0.1f);
    EXPECT_EQ(frames.size(), 1u);
    // The flag starts as false, so true shows both that the coroutine resumed and that it did so
    // within a frame.
    EXPECT_TRUE(inFrame);
}

TEST_F(TaskTest, PostFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    std::vector<std::string> order;
    std::thread worker([&] { MainThread::Post([&] { order.push_back("posted in frame " + std::to_string(Time::frameCount())); }); });
    // Once the worker has ended, the post is surely queued before the frame begins.
    worker.join();
    EXPECT_TRUE(order.empty());
    // Marks the input phase, so the list shows that the post runs ahead of it.
    int frameId = Application::AddFrameHook(FramePhase::Input, 0, [&] { order.push_back("input"); });
    Frames(1);
    // The hook holds a reference to the local list and must be gone before the test returns.
    Application::RemoveFrameHook(frameId);
    EXPECT_EQ(order, (std::vector<std::string>{"posted in frame 1", "input"}));
}

TEST_F(TaskTest, AFailingPostIsLoggedAndThePostsBehindItStillRun) {
    std::vector<int> ran;
    MainThread::Post([] { throw std::runtime_error("standard"); });
    MainThread::Post([&] { ran.push_back(1); });
    // An int is not a std::exception, so handling only that type would let this one out of the
    // frame.
    MainThread::Post([] { throw 42; });
    MainThread::Post([&] { ran.push_back(2); });
    EXPECT_NO_THROW(Frames(1));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 2u);
}

TEST_F(TaskTest, AbandonedWaitsAreTornDown) {
    TaskCompletionSource<> never;
    std::vector<std::string> trace;
    auto t = WaitsOn(never.Task(), trace);
    // The coroutine is suspended on a source that nothing completes, so only a reset can free its
    // frame.
    EXPECT_EQ(detail::SuspendedFrameCount(), 1u);
    Application::ResetForTests();
    EXPECT_EQ(detail::SuspendedFrameCount(), 0u);
    never.SetResult(); // must not resume the destroyed frame
    EXPECT_EQ(trace, std::vector<std::string>{"before wait"});
}

// A loop following a scope's token, as the phases run them.
Task<> CountsFrames(CancellationToken token, int& frames) {
    while (!token.IsCancellationRequested()) {
        // A cancel during the wait leaves the loop through this await, so the count does not go up
        // for that turn.
        co_await Yield(PlayerLoopTiming::Update, token);
        ++frames;
    }
}

Task<> ScopedLoop(Task<> wait, int& frames) {
    // A local of the coroutine: it is destroyed when the body ends, be it by returning or by
    // throwing, and that cancels its token.
    CancellationScope scope({});
    // Nobody holds this loop any more, so the scope's token is what ends it.
    CountsFrames(scope.Token(), frames).Forget();
    co_await wait;
    throw ArgumentException("the step after the wait failed");
}

TEST_F(TaskTest, AScopeCancelsItsLoopsOnEveryWayOut) {
    CancellationTokenSource parent;
    {
        // Linked to the parent, so a cancel there shows in the scope as well.
        CancellationScope scope({parent.Token()});
        parent.Cancel();
        EXPECT_TRUE(scope.IsCancellationRequested());
    }
    // A failure after the loop started ends the loop too.
    TaskCompletionSource<> step;
    int frames = 0;
    auto failing = ScopedLoop(step.Task(), frames);
    Frames(2);
    EXPECT_EQ(frames, 2);
    step.SetResult();
    EXPECT_TRUE(failing.IsFaulted());
    Frames(3);
    // Three more frames did not raise the count, so the loop ended with the failure of the
    // coroutine that started it.
    EXPECT_EQ(frames, 2);
    // The loop ended by cancellation, which is not reported, and the failing task was kept and
    // never forgotten.
    EXPECT_EQ(UnobservedFailures::Count(), 0u);
}

// The reset and the quit wait for worker threads still running.
class WorkerThreadTest : public TaskTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkerThreadTest, ResetAndQuitWaitForAWorkStillRunning) {
    // Shared with the worker by value, so the flag lives as long as either side needs it.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto read = RunOnWorkerThread<int>([finished] {
        // Keeps the work busy long enough for the quit or reset below to find it running.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        finished->store(true);
        return 1;
    });
    EXPECT_EQ(WorkerThreads::Running(), 1u);
    if (GetParam())
        Application::Quit();
    else
        Application::ResetForTests();
    // The flag is set only after the sleep, so it can be true here only if the call waited for the
    // work to end.
    EXPECT_TRUE(finished->load());
    EXPECT_EQ(WorkerThreads::Running(), 0u);
}

// Bool supplies false and true, so the test runs once with the reset and once with the quit.
INSTANTIATE_TEST_SUITE_P(QuitOrReset, WorkerThreadTest, ::testing::Bool());

} // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Tasks.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace {

class FrameWaitTest : public Testing::EngineTest {};

// Notes "name@frame" each time it resumes, `times` times, on a wait of its own.
Task<> Loop(std::string name, PlayerLoopTiming timing, CancellationToken token, int times, std::vector<std::string>& trace) {
    FrameWait wait(timing, token);
    for (int i = 0; i < times; ++i) {
        co_await wait;
        trace.push_back(name + "@" + std::to_string(Time::frameCount()));
    }
}

TEST_F(FrameWaitTest, LoopsResumeOncePerFrameInTheOrderTheyArmed) {
    std::vector<std::string> trace;
    auto a = Loop("a", PlayerLoopTiming::EndOfFrame, {}, 3, trace);
    auto b = Loop("b", PlayerLoopTiming::EndOfFrame, {}, 3, trace);
    auto c = Loop("c", PlayerLoopTiming::EndOfFrame, {}, 2, trace);
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "b@1", "c@1", "a@2", "b@2", "c@2", "a@3", "b@3"}));
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_TRUE(b.IsCompletedSuccessfully());
    EXPECT_TRUE(c.IsCompletedSuccessfully());
}

TEST_F(FrameWaitTest, ATimingStillAheadInThisFrameResumesLaterInIt) {
    // Armed from the update timing, an end-of-frame wait resumes in the same frame.
    std::vector<std::string> trace;
    Task<> outer;
    auto starter = [](std::vector<std::string>& t, Task<>& out) -> Task<> {
        co_await Yield(PlayerLoopTiming::Update);
        out = Loop("late", PlayerLoopTiming::EndOfFrame, {}, 1, t);
    };
    auto s = starter(trace, outer);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"late@1"}));
}

TEST_F(FrameWaitTest, ItsTokenEndsTheWaitWithCancellation) {
    std::vector<std::string> trace;
    CancellationTokenSource cts;
    auto loop = Loop("a", PlayerLoopTiming::Update, cts.Token(), 100, trace);
    Frames(2);
    cts.Cancel();
    EXPECT_FALSE(loop.IsCompleted()); // ended at the timing's next check
    Frames(1);
    EXPECT_TRUE(loop.IsCanceled());
    EXPECT_EQ(trace.size(), 2u);

    // An already cancelled token ends the first await at once.
    auto at = Loop("b", PlayerLoopTiming::Update, cts.Token(), 1, trace);
    EXPECT_TRUE(at.IsCanceled());
    EXPECT_EQ(PlayerLoop::PendingCount(), 0u);
}

TEST_F(FrameWaitTest, ASecondAwaitWhileArmedIsRefused) {
    auto wait = std::make_unique<FrameWait>();
    auto first = [](FrameWait& w) -> Task<> { co_await w; };
    auto a = first(*wait);
    EXPECT_TRUE(wait->armed());
    auto b = first(*wait);
    EXPECT_TRUE(b.IsFaulted());
    EXPECT_THROW(b.Result(), InvalidOperationException);
    Frames(1);
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_FALSE(wait->armed());
}

TEST_F(FrameWaitTest, AResetTearsDownAnArmedWaitSafely) {
    // The coroutine's frame (and the wait in it) goes with the reset; the frame loop resumes nothing.
    std::vector<std::string> trace;
    auto loop = Loop("a", PlayerLoopTiming::Update, {}, 5, trace);
    Frames(1);
    Application::ResetForTests();
    EXPECT_EQ(detail::SuspendedFrameCount(), 0u);
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1"}));
}

} // namespace

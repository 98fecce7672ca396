/*
 * Pins down the order of work within one frame and the clock values it leaves behind. Frame hooks
 * and coroutines waiting on a loop timing append to a list while Application::Step runs, and the
 * list is then compared with the expected sequence. Hook ids are collected in the fixture, which
 * unregisters them at the end of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class FrameLoopTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        // The hooks refer to locals of the test that has just ended, so they must be gone before
        // any further frame.
        for (int id : hooks) Application::RemoveFrameHook(id);
        EngineTest::TearDown();
    }
    std::vector<int> hooks;
};

// The name is passed by value because it must live in the coroutine frame until the resume; the
// list is a reference and has to outlive the wait.
Task<> At(PlayerLoopTiming timing, std::vector<std::string>& order, std::string name) {
    co_await Yield(timing);
    order.push_back(name);
}

TEST_F(FrameLoopTest, OneFrameRunsItsStepsInTheFixedOrder) {
    std::vector<std::string> order;
    auto add = [&](FramePhase phase, std::string name) {
        // name is copied into the hook, since the parameter is gone by the time the hook runs.
        hooks.push_back(Application::AddFrameHook(phase, 0, [&order, name] { order.push_back(name); }));
    };
    // Hooks and coroutines are registered in the reverse of the expected order, so registration
    // order cannot produce the right result.
    add(FramePhase::DeferredDestroy, "deferred");
    add(FramePhase::Layout, "layout");
    add(FramePhase::LateUpdate, "LateUpdate");
    add(FramePhase::Update, "Update");
    add(FramePhase::Input, "input");
    auto a = At(PlayerLoopTiming::EndOfFrame, order, "end-of-frame continuation");
    auto b = At(PlayerLoopTiming::LateUpdate, order, "late continuation");
    auto c = At(PlayerLoopTiming::Update, order, "update continuation");
    Application::Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "update continuation", "Update", "late continuation",
                                               "LateUpdate", "layout", "end-of-frame continuation", "deferred"}));
}

TEST_F(FrameLoopTest, HooksOfOnePhaseRunInOrderAndTimeAdvances) {
    std::vector<int> order;
    hooks.push_back(Application::AddFrameHook(FramePhase::Update, 5, [&] { order.push_back(5); }));
    hooks.push_back(Application::AddFrameHook(FramePhase::Update, -1, [&] { order.push_back(-1); }));
    Time::SetTimeScale(0.5f);
    Application::Step(0.2f);
    Application::Step(0.2f);
    // The hook with order -1 was added second but runs first in both frames.
    EXPECT_EQ(order, (std::vector<int>{-1, 5, -1, 5}));
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.2f);
    // Two steps of 0.2 s at half scale make 0.2 s of game time, while the unscaled clocks reach
    // 0.4 s.
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.4f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.4f);
}

TEST_F(FrameLoopTest, YieldAtALaterTimingResumesInTheSameFrame) {
    std::vector<std::string> order;
    hooks.push_back(Application::AddFrameHook(FramePhase::Update, 0, [&] {
        if (Time::frameCount() == 1) At(PlayerLoopTiming::LateUpdate, order, "late of frame " + std::to_string(Time::frameCount()));
    }));
    // There is just one step, so the entry can be in the list only if the coroutine resumed in the
    // frame in which it was started.
    Application::Step(0.1f);
    EXPECT_EQ(order, std::vector<std::string>{"late of frame 1"});
}

TEST_F(FrameLoopTest, QuitRaisesItsEventOnce) {
    int quits = 0;
    Application::quitting().Add([&] { ++quits; });
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Application::isQuitting());
}

} // namespace

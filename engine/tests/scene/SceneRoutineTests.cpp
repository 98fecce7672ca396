/*
 * Drives coroutine routines on a behaviour one frame at a time and checks how their steps
 * interleave with the frame callbacks. The behaviour and its routines append words to one
 * file-level trace, which the tests drain and compare. The fixture runs a frame before each test
 * and then empties the trace, so what a test reads comes from its own steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/time/Time.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

std::vector<std::string> trace;

class Walker : public Behaviour {
public:
    void Update() override { trace.push_back("Update"); }
    void LateUpdate() override { trace.push_back("LateUpdate"); }

    Routine Steps() {
        trace.push_back("step 1");
        co_yield nullptr;
        trace.push_back("step 2");
        co_yield Routine::EndOfFrame();
        trace.push_back("step 3");
    }
    Routine Timed(float seconds) {
        co_yield Routine::Seconds(seconds);
        trace.push_back("timed");
    }
    Routine Forever() {
        // Has no exit of its own, so it ends only when stopped from outside. The wait in each turn
        // is what hands control back to the frame.
        for (;;) {
            trace.push_back("tick");
            co_yield nullptr;
        }
    }
    Routine Inner() {
        trace.push_back("inner 1");
        co_yield nullptr;
        trace.push_back("inner 2");
    }
    Routine Outer() {
        trace.push_back("outer 1");
        // The inner routine's first step runs at once, and this routine goes on in the same frame
        // in which the inner one ends.
        co_yield Inner();
        trace.push_back("outer 2");
    }
    Routine Failing() {
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    }
    Routine WaitFor(Task<> task) {
        co_yield task;
        trace.push_back("task done");
    }
};

class RoutineTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trace.clear();
        walker = SceneObject::Create("walker")->AddComponent<Walker>();
        Frames(1); // past Start
        // Drops what the warm-up frame itself recorded.
        trace.clear();
    }
    // Moves the trace out and leaves it empty, so a call returns just what was recorded since the
    // last one.
    static std::vector<std::string> Take() { return std::exchange(trace, {}); }
    Ref<Walker> walker;
};

using Lines = std::vector<std::string>;

TEST_F(RoutineTest, TheFirstStepRunsInsideStartThenEachWaitInTheFrame) {
    auto handle = walker->StartRoutine(walker->Steps());
    EXPECT_EQ(Take(), (Lines{"step 1"}));
    EXPECT_TRUE(handle.running());
    Frames(1);
    // A null wait resumes between Update and LateUpdate, an end-of-frame wait after LateUpdate, so
    // both waits fit into one frame.
    EXPECT_EQ(Take(), (Lines{"Update", "step 2", "LateUpdate", "step 3"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, SecondsCountScaledGameTime) {
    walker->StartRoutine(walker->Timed(0.5f));
    Time::SetTimeScale(0.5f);
    // Nine frames of 0.1 s at half scale make 0.45 s of game time, short of 0.5 s; the tenth frame
    // reaches it.
    Frames(9, 0.1f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "timed"), 0);
    Frames(1, 0.1f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "timed"), 1);
}

TEST_F(RoutineTest, StoppingAndDeactivatingEndRoutines) {
    auto a = walker->StartRoutine(walker->Forever());
    auto b = walker->StartRoutine(walker->Forever());
    // Both routines ticked while starting; without this the count below would include those ticks.
    Take();
    walker->StopRoutine(a);
    EXPECT_FALSE(a.running());
    Frames(1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "tick"), 1);
    walker->SetEnabled(false); // disabling alone does not stop them
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"tick"}));
    walker->sceneObject()->SetActive(false);
    EXPECT_FALSE(b.running());
    walker->sceneObject()->SetActive(true);
    Frames(1);
    // Reactivating does not revive the ended routine, and the behaviour is still disabled from
    // above, so Update and LateUpdate stay silent too.
    EXPECT_TRUE(Take().empty());
    // A disabled behaviour can still start a routine, as long as its object is active.
    auto c = walker->StartRoutine(walker->Forever());
    EXPECT_TRUE(c.running());
    walker->StopAllRoutines();
    EXPECT_FALSE(c.running());
    walker->sceneObject()->SetActive(false);
    Take();
    // Forever ticks on its first step, so the empty trace below shows that the body never began.
    EXPECT_FALSE(walker->StartRoutine(walker->Forever()));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(log.Messages(LogType::Error),
              (Lines{"Routine couldn't be started because the object 'walker' is inactive."}));
}

TEST_F(RoutineTest, NestedRoutinesTasksAndFailures) {
    auto outer = walker->StartRoutine(walker->Outer());
    EXPECT_EQ(Take(), (Lines{"outer 1", "inner 1"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Update", "inner 2", "outer 2", "LateUpdate"}));
    EXPECT_FALSE(outer.running());

    TaskCompletionSource<> source;
    walker->StartRoutine(walker->WaitFor(source.Task()));
    Frames(1);
    source.SetResult();
    Frames(1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "task done"), 1);

    auto failing = walker->StartRoutine(walker->Failing());
    // The first step only waits, so the throw comes during this frame. It ends the routine and is
    // logged instead of leaving Frames.
    Frames(1);
    EXPECT_FALSE(failing.running());
    ASSERT_EQ(log.Messages(LogType::Exception).size(), 1u);
    EXPECT_NE(log.Messages(LogType::Exception)[0].find("routine failed"), std::string::npos);
}

} // namespace

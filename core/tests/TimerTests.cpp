/*
 * Drives the static Timer functions against a TimerManager component and steps the engine by hand,
 * so the tests decide at which frame a task falls due. Callbacks record themselves in a list, and
 * the tests compare its contents and order after each tick. Delays and frame lengths are binary
 * fractions such as 0.625, so their float sums are exact and due times can be compared for
 * equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timer/Timer.h"
#include "core/timer/TimerManager.h"
#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/testing/EngineTest.h"

using namespace ZEV::Timer;

namespace {

Engine::Ref<TimerManager> CreateManager() {
    return Engine::SceneObject::Create("Timers")->AddComponent<TimerManager>();
}

class TimerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        // The engine is set up first because the manager is a component on a scene object.
        EngineTest::SetUp();
        manager = CreateManager();
    }
    // One frame of dt seconds; the manager ticks in it.
    static void Tick(float dt) { Engine::Application::Step(dt); }

    Engine::Ref<TimerManager> manager;
    std::vector<std::string> ran;
};

TEST_F(TimerTest, TasksRunAtATickNeverInsideTheCallThatAddedThem) {
    // The inner task is already due when it is added at 0.25, yet it waits for the tick at 0.5. A
    // callback that adds zero-delay tasks therefore cannot keep one tick running forever.
    Timer::AddTask(0, [this] {
        ran.push_back("zero");
        Timer::AddTask(0, [this] { ran.push_back("added by callback"); });
    });
    Timer::AddTask(0.5f, [this] { ran.push_back("half"); });
    EXPECT_TRUE(ran.empty());

    Tick(0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero"}));
    Tick(0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "added by callback", "half"}));
    Tick(1);
    EXPECT_EQ(ran.size(), 3u) << "one-shot tasks run once";
}

TEST_F(TimerTest, RemovalTakesEffectAtTheNextTick) {
    int early = Timer::AddTask(0.25f, [this] { ran.push_back("removed before due"); });
    int late = -1;
    // The id is captured by reference because it is known only after this task has been added; the
    // callback reads it when it runs.
    Timer::AddTask(0.5f, [this, &late] {
        ran.push_back("first");
        Timer::RemoveTask(late);
    });
    late = Timer::AddTask(0.5f, [this] { ran.push_back("removed by an earlier callback"); });
    Timer::RemoveTask(early);
    // Removing an id that has no scheduled task does nothing.
    Timer::RemoveTask(Timer::UNINITIALIZED_TASK_ID);
    Timer::RemoveTask(12345);

    Tick(0.5f);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0] == "first" ? ran[1] : ran[0], "removed by an earlier callback")
        << "both were due in this tick, in no defined order";
    EXPECT_NE(ran[0], "removed before due");
    EXPECT_NE(ran[1], "removed before due");
}

TEST_F(TimerTest, PeriodicTasksKeepTheirScheduleAndRunOncePerTick) {
    std::vector<float> runs;
    int periodic = Timer::AddPeriodicTask(0.625f, [&] { runs.push_back(Engine::Time::realtimeSinceStartup()); });
    int everyTick = 0;
    Timer::AddPeriodicTask(0, [&] { ++everyTick; });
    for (int i = 0; i < 10; ++i) Tick(0.25f);
    // Due at 0.625, 1.25, 1.875 and 2.5: the ticks at or after those times.
    EXPECT_EQ(runs, (std::vector<float>{0.75f, 1.25f, 2.0f, 2.5f}));
    EXPECT_EQ(everyTick, 10);

    // Behind after a long frame: once per tick until it has caught up.
    runs.clear();
    // The clock goes from 2.5 to 5, so the runs for 3.125, 3.75, 4.375 and 5 are owed. Three ticks
    // make up three of them, and the fourth is still owed when the task is removed.
    Tick(2.5f);
    Tick(0);
    Tick(0);
    EXPECT_EQ(runs.size(), 3u);

    Timer::RemoveTask(periodic);
    // Gives the removal the tick it needs before the long frame checks that nothing runs.
    Tick(0);
    runs.clear();
    Tick(5);
    EXPECT_TRUE(runs.empty());
}

TEST_F(TimerTest, IdsCountUpAcrossManagersAndMinusOneMeansNothingScheduled) {
    int first = Timer::AddTask(1, {});
    int second = Timer::AddPeriodicTask(1, {});
    EXPECT_EQ(second, first + 1);
    // The counter outlives the manager, so an id kept from a destroyed manager cannot name a task
    // of the new one.
    Engine::Object::DestroyImmediate(manager->sceneObject());
    manager = CreateManager();
    EXPECT_EQ(Timer::timerManager(), manager);
    EXPECT_EQ(Timer::AddTask(1, {}), second + 1);

    Engine::Object::DestroyImmediate(manager->sceneObject());
    EXPECT_EQ(Timer::timerManager(), nullptr);
    EXPECT_EQ(Timer::AddTask(0, [this] { ran.push_back("never"); }), Timer::UNINITIALIZED_TASK_ID);
    EXPECT_EQ(Timer::AddPeriodicTask(0, {}), Timer::UNINITIALIZED_TASK_ID);
    Timer::RemoveTask(first);
}

TEST(TimerIdsDeathTest, TheFirstIdOfTheProcessIsOne) {
    // The id counter lives for the whole process; a fresh one shows where it starts.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the child process re-executes the test binary, so ids handed out by
    // earlier tests do not count there. The result comes back as the exit code.
    EXPECT_EXIT(
        {
            CreateManager();
            std::exit(Timer::AddTask(1, {}) == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TimerTest, AFailingCallbackEndsTheTickAndLeavesTheRestScheduledInOrder) {
    Timer::AddPeriodicTask(0.875f, [this] { ran.push_back("periodic"); });
    Timer::AddTask(1.0f, [] { throw Engine::InvalidOperationException("callback failed"); });
    Timer::AddTask(1.25f, [this] { ran.push_back("after"); });
    // The periodic task, due at 0.875, runs first and is next due at 1.75; then the one-shot
    // throws.
    Tick(1.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "callback failed"));
    EXPECT_EQ(ran, (std::vector<std::string>{"periodic"}));

    // The periodic task moved behind the others before the failure; they still come first.
    Tick(0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"periodic", "after"}));
    Tick(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"periodic", "after", "periodic"}))
        << "the failed one-shot is gone, the periodic task runs on";
}

} // namespace

/*
 * Covers timekeeping with a simulated clock: a once-per-second beat, timestamps, duration texts,
 * countdown display, a completion counter and debug keys for the time scale. Time moves just when
 * a test runs frames, each with a chosen length, so beat counts and texts are exact. The beat
 * tests run a system inside a started context and count the signal it raises; the counter test
 * needs no engine at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/timer/DefaultTimeToTextConverter.h"
#include "core/timer/Timer.h"
#include "engine/app/WallClock.h"
#include "engine/input/InputActionAsset.h"
#include "engine/log/LogManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "game/context/Counter.h"
#include "game/context/SecondPassed.h"
#include "game/context/TimeCounterView.h"
#include "game/context/TimePointModel.h"
#include "game/context/TimeScaleManager.h"
#include "game/context/TimeSystem.h"
#include "game/tests/ContextFixtures.h"

using namespace Engine;
using Tarsk::Code::TimePointModel;
using Tarsk::Systems::SecondPassed;
using Tarsk::Systems::TimeSystem;
using Converter = ZEV::Timer::DefaultTimeToTextConverter;

namespace {

class TimeSystemTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        secondPassed->AddListener([this] { ++beats; });
        // The context calls this while it is being set up, and that call fills the system member
        // the tests use.
        context->addSystems = [this](Tarsk::Testing::TestContext& c) {
            system = c.Add(std::make_shared<TimeSystem>(nullptr, secondPassed));
        };
        context->Create(nullptr);
        context->Init().Result();
        context->Resume();
    }

    std::shared_ptr<SecondPassed> secondPassed = std::make_shared<SecondPassed>();
    std::shared_ptr<Tarsk::Testing::TestContext> context = std::make_shared<Tarsk::Testing::TestContext>();
    std::shared_ptr<TimeSystem> system;
    int beats = 0;
};

TEST_F(TimeSystemTest, BeatsOncePerSecondOfUnscaledTimeAlsoAtScaleZeroAndWhilePaused) {
    // Nine frames of 0.1 s make 0.9 s, just short of a beat; the tenth completes the second.
    Frames(9, 0.1f);
    EXPECT_EQ(beats, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(beats, 1);
    // Scaled time stands still from here, so further beats prove that the wait uses unscaled time.
    Time::SetTimeScale(0);
    Frames(10, 0.1f);
    EXPECT_EQ(beats, 2);
    context->Pause();
    // Twenty frames are two seconds, taking the count from 2 to 4 although the context is paused.
    Frames(20, 0.1f);
    EXPECT_EQ(beats, 4);
    // A long frame is one beat, with no catching up.
    Frames(1, 5.0f);
    EXPECT_EQ(beats, 5);
}

// Stopping at 0.5 s does not cancel the wait in progress. It runs out at 1.0 s and raises one last
// beat, after which no new wait begins.
TEST_F(TimeSystemTest, StoppedMidWaitItBeatsExactlyOnceMoreThenNever) {
    Frames(5, 0.1f);
    context->Stop().Result();
    Frames(5, 0.1f);
    EXPECT_EQ(beats, 1);
    Frames(50, 0.1f);
    EXPECT_EQ(beats, 1);
}

TEST_F(TimeSystemTest, DestroyedItRunsNothing) {
    Frames(5, 0.1f);
    // The context and the fixture both hold the system, so both pointers must go before it is
    // destroyed.
    context.reset();
    system.reset();
    Frames(30, 0.1f);
    EXPECT_EQ(beats, 0);
}

TEST_F(TimeSystemTest, DurationTextsUseTheGameUnits) {
    // The units are the converter's own constants. Texts show two units at most in these cases:
    // 3661 s is 1 h, 1 min and 1 s, and the last second is dropped.
    const std::pair<float, const char*> cases[] = {
        {Converter::YEAR + Converter::MONTH, "1y 1mth"},
        {2 * Converter::DAY + 3 * Converter::HOUR, "2d 3h"},
        {3661, "1h 1min"},
        {59, "59s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ZEV::Timer::Timer::TimeToText(seconds), text);
}

TEST_F(TimeSystemTest, CurrentTimestampIncludesTheDeviceOffset) {
    using namespace std::chrono;
    // The start is given in UTC with a separate offset of 120 minutes. The expected timestamp is
    // therefore the UTC value plus 7,200,000 ms, and a frame of 0.25 s adds 250 ms.
    const WallClock::Instant start = sys_days{year{2026} / 12 / 30} + hours{11} + minutes{24} + seconds{5};
    WallClock::SetStart(start, minutes{120});
    const std::int64_t utcMs = duration_cast<milliseconds>(start.time_since_epoch()).count();
    EXPECT_EQ(system->CurrentTimestampMs(), utcMs + 2 * 3600 * 1000);
    Frames(1, 0.25f);
    EXPECT_EQ(system->CurrentTimestampMs(), utcMs + 2 * 3600 * 1000 + 250);
}

TEST_F(TimeSystemTest, TimePointsAndTheCounterViewNeverGoNegative) {
    // Moves the clock to a non-zero time first, so the points below must count from now and not
    // from the clock's start.
    Frames(3, 0.5f);
    TimePointModel now(0);
    EXPECT_TRUE(now.IsAchieved());
    TimePointModel passed(-2);
    EXPECT_TRUE(passed.IsAchieved());
    // The model itself does report negative seconds; it is the view that holds its text at zero.
    EXPECT_FLOAT_EQ(passed.SecondsLeft(), -2);
    TimePointModel ahead(90);
    EXPECT_FALSE(ahead.IsAchieved());

    Ref<SceneObject> object = SceneObject::Create("Counter");
    Ref<TextLabel> label = object->AddComponent<TextLabel>();
    Ref<ZEV::Timer::TimeCounterView> view = object->AddComponent<ZEV::Timer::TimeCounterView>();
    const std::string zero = ZEV::Timer::Timer::TimeToText(0);
    // A view without a time point shows the zero text too.
    view->Setup(nullptr);
    Frames(1);
    EXPECT_EQ(label->text(), zero);
    view->Setup(std::make_shared<TimePointModel>(-5));
    Frames(1);
    EXPECT_EQ(label->text(), zero);
    // After a frame of 0.25 s, 90.25 s remain, and the fraction is left out of the text.
    view->Setup(std::make_shared<TimePointModel>(90.5f));
    Frames(1, 0.25f);
    EXPECT_EQ(label->text(), "1min 30s");
}

TEST(CounterTest, CompletionCallbacksRunOnceAndAreCleared) {
    Assets::Code::Counter counter(1);
    int first = 0, later = 0;
    counter.onCompleted().Add([&] { ++first; });
    EXPECT_FALSE(counter.HasFinished());
    // Going from 1 to 0 runs the callback and empties the list, so the next step to -1 has nothing
    // left to call.
    counter.Decrement();
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(counter.HasFinished());
    counter.Decrement();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(counter.Count(), -1);

    Assets::Code::Counter cleared(3);
    cleared.onCompleted().Add([&] { ++first; });
    // Clearing sets the count to 0 and drops the callbacks without running them, so first stays at
    // 1.
    cleared.Clear();
    EXPECT_EQ(cleared.Count(), 0);
    cleared.onCompleted().Add([&] { ++later; });
    // Going from 0 to -1 still runs a callback added after the clear: completion means zero or
    // below, not exactly zero.
    cleared.Decrement();
    EXPECT_EQ(cleared.Count(), -1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 1);
}

class TimeScaleManagerTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        // Appenders capture vectors local to a test body, which are gone by now, so they are
        // dropped before the base tear-down can log anything.
        LogManager::Reset();
        EngineTest::TearDown();
    }

    // A manager on the two actions of a debug map, started and one frame on.
    void StartManager() {
        actions = Object::Create<InputActionAsset>();
        actions->maps.push_back(
            {"Debug", {{"Up", InputActionType::Button, {}}, {"Down", InputActionType::Button, {}}}});
        object = SceneObject::Create("TimeScale");
        // Kept inactive until both action references are set, so the manager has them when it
        // becomes active.
        object->SetActive(false);
        manager = object->AddComponent<Tarsk::Utils::TimeScaleManager>();
        manager->timeScaleUp = {actions, "Debug/Up"};
        manager->timeScaleDown = {actions, "Debug/Down"};
        object->SetActive(true);
        Frames(1);
    }

    Ref<InputActionAsset> actions;
    Ref<SceneObject> object;
    Ref<Tarsk::Utils::TimeScaleManager> manager;
};

TEST_F(TimeScaleManagerTest, LogsTheScaleTheEngineKeepsAfterEachPress) {
    std::vector<std::string> lines;
    LogManager::AddAppender([&](const Logger& logger, LogLevel level, const std::string& message) {
        if (logger.name() == "TimeScaleManager" && level == LogLevel::Info) lines.push_back(message);
    });
    StartManager();
    InputAction* up = actions->FindAction("Debug/Up");
    InputAction* down = actions->FindAction("Debug/Down");
    EXPECT_TRUE(up->enabled());
    EXPECT_TRUE(down->enabled());
    // Starting at 1, three presses give 0.5, 0 and 0 again. The third logs the scale actually in
    // force, not a value below zero, and one press up then returns to 0.5.
    for (int i = 0; i < 3; ++i) down->performed.Invoke({down, nullptr, InputActionPhase::Performed, 0});
    up->performed.Invoke({up, nullptr, InputActionPhase::Performed, 0});
    EXPECT_EQ(lines, (std::vector<std::string>{"TimeScale 0.5", "TimeScale 0", "TimeScale 0", "TimeScale 0.5"}));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(TimeScaleManagerTest, AnAssetDestroyedFirstLeavesTheManagerSafe) {
    StartManager();
    // The actions go with their asset; the manager's destroy must not reach them.
    Object::Destroy(actions);
    // A frame lets the destruction take effect before the manager's own object is destroyed.
    Frames(1);
    Object::Destroy(object);
    Frames(1);
    EXPECT_FALSE(manager);
}

} // namespace

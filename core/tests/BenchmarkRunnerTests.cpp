/*
 * Drives the runner frame by frame with fake benchmarks that claim a fixed time per slice, so the
 * results do not depend on the machine's speed. The fakes count starts, slices and stops, and the
 * fixture notes the frame number of each finishedRunning event. Together these show in which frame
 * each step of a run happens.
 */
#include <gtest/gtest.h>

#include "core/benchmark/BenchmarkRunner.h"
#include "core/benchmark/HashBenchmark.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"

using namespace ZEV::PerformanceBenchmark;

namespace BenchmarkProbes {
// Measures a fixed number of milliseconds per slice.
class FakeBenchmark : public Engine::Behaviour, public IBenchmark {
public:
    int step = 400;
    std::int64_t elapsed = 0;
    int starts = 0, stops = 0, slices = 0;
    void StartBenchmark() override {
        elapsed = 0;
        ++starts;
    }
    void StopBenchmark() override { ++stops; }
    void UpdateBenchmark() override {
        elapsed += step;
        ++slices;
    }
    // Differs with step, so a score tells which fake it came from: 1400 for 400, 2000 for 1000.
    std::int64_t GetScore() override { return 1000 + step; }
    std::int64_t ElapsedMs() const override { return elapsed; }
    ENGINE_DERIVED_FIELDS(FakeBenchmark, Engine::Behaviour)
};
// A subclass with no changes, there to show that GetScore goes by exact type and does not take a
// derived benchmark for its base.
class OtherFake : public FakeBenchmark {
public:
    ENGINE_DERIVED_FIELDS(OtherFake, FakeBenchmark)
};
} // namespace BenchmarkProbes

namespace {

using namespace BenchmarkProbes;

class BenchmarkRunnerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::SceneObject::Create("Benchmarks");
        runner = root->AddComponent<BenchmarkRunner>();
        // Added first, so finishedAt has its entry before listeners added by a test run.
        runner->finishedRunning().Add([this] { finishedAt.push_back(Engine::Time::frameCount()); });
    }
    Engine::Ref<Engine::SceneObject> Child(const std::string& name) {
        return Engine::SceneObject::Create(name, root->transform());
    }

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<BenchmarkRunner> runner;
    std::vector<int> finishedAt;
};

TEST_F(BenchmarkRunnerTest, FinishesTheFrameAfterTheLastBenchmarkReachedItsTime) {
    auto slow = root->AddComponent<FakeBenchmark>();
    auto fast = Child("fast")->AddComponent<OtherFake>();
    // Reaches the default minimum of 1000 ms in a single slice, while slow needs three.
    fast->step = 1000;
    auto hidden = Child("inactive")->AddComponent<FakeBenchmark>();
    hidden->sceneObject()->SetActive(false);

    runner->RunAll();
    Frames(3);
    EXPECT_EQ(slow->slices, 3) << "400, 800, 1200 ms";
    EXPECT_EQ(fast->slices, 1);
    EXPECT_EQ(fast->stops, 1);
    EXPECT_EQ(hidden->starts, 0) << "inactive descendants are not benchmarks";
    // All times are reached in frame 3, but the runner only notices at the start of its next
    // Update.
    EXPECT_TRUE(finishedAt.empty());
    Frames(1);
    EXPECT_EQ(finishedAt, std::vector<int>{4});
    EXPECT_FALSE(runner->isRunning());
    // Further frames must not raise the event again once the runner is idle.
    Frames(2);
    EXPECT_EQ(finishedAt.size(), 1u);

    EXPECT_EQ(runner->GetScore<FakeBenchmark>(), 1400);
    EXPECT_EQ(runner->GetScore<OtherFake>(), 2000);
    // No benchmark of this type is on the object, which gives 0.
    EXPECT_EQ(runner->GetScore<HashBenchmark>(), 0);
}

TEST_F(BenchmarkRunnerTest, WithNoBenchmarksFinishesInTheFirstFrameAndRefusesASecondRun) {
    runner->RunAll();
    // The refused call leaves the first run going, so the event still comes once, in frame 1.
    runner->RunAll();
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Already running benchmarks"});
    Frames(1);
    EXPECT_EQ(finishedAt, std::vector<int>{1});
    EXPECT_FALSE(runner->isRunning());
}

TEST_F(BenchmarkRunnerTest, AListenerMayStartANewRunAndStopAllEndsWithoutTheEvent) {
    auto benchmark = root->AddComponent<FakeBenchmark>();
    benchmark->step = 1000;
    // Allows one restart: the listener sees 1 and starts a run; at any later event it would see 0
    // or less and do nothing.
    int restarts = 1;
    runner->finishedRunning().Add([&] {
        if (restarts-- > 0) runner->RunAll();
    });
    runner->RunAll();
    // Frame 1 does the only slice of the first run. Frame 2 raises the event, the listener
    // restarts, and the new run's slice reaches 1000 ms at once.
    Frames(2);
    EXPECT_EQ(benchmark->starts, 2);
    EXPECT_EQ(benchmark->slices, 2) << "the new run's first slice comes in the frame of the event";
    // The second run has its time but still counts as running until the next Update checks it.
    EXPECT_TRUE(runner->isRunning());

    runner->StopAll();
    EXPECT_EQ(benchmark->stops, 2) << "a finished benchmark is not stopped again";
    // Now the run is stopped at 0 ms, before any slice, so StopAll does stop the benchmark and the
    // count goes from 2 to 3.
    benchmark->step = 1;
    runner->RunAll();
    runner->StopAll();
    EXPECT_EQ(benchmark->stops, 3);
    Frames(3);
    // The single entry is from the first run; neither run ended by StopAll adds one.
    EXPECT_EQ(finishedAt.size(), 1u);
}

} // namespace

// Fifty fixture prey patrolling their paths in the stealth phase, each with a working head-up display
// (the minigame tests' display), and two fixture swarms of 30 drones, at 60 frames a second. Every
// frame the aim moves to the next prey, as the aim does when the player sweeps the view, so one
// display is shown in stealth mode and the others are hidden; every display places itself over its
// prey's head each frame. Per frame (medians of 5 repeats): the whole frame and the heap allocations,
// also those of the frames that start no new wait (no idle loop started, which starts a tween and a
// wait: hits would start timers, and this benchmark shoots nothing), which must be 0. The same fifty
// prey with their displays and no swarm, and without displays and swarms, split the cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "minigame/tests/support/HudFixture.h"
#include "minigame/tests/support/SwarmFixture.h"

#include "bench/CountingAllocator.h"
#include "bench/minigame/CountingPrey.h"

using Bench::allocations;
using Bench::CountingPrey;
using Bench::idleStarts;

namespace {

using namespace Tarsk;
using Controllers::PreyController;
using Clock = std::chrono::steady_clock;

constexpr int kPrey = 50;
constexpr int kDrones = 30;
constexpr float kFrame = 1.0f / 60;

class CountingSwarm : public Controllers::SwarmPreyController {
public:
    void ToggleIdle(bool isOn) override {
        if (isOn) ++idleStarts;
        SwarmPreyController::ToggleIdle(isOn);
    }
    ENGINE_DERIVED_FIELDS(CountingSwarm, Controllers::SwarmPreyController)
};

// The tests' swarm fixture (and through it the prey fixture), driven by hand.
class World : public Minigame::Testing::SwarmTest {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }

    std::vector<Engine::Ref<PreyController>> preys;

    void Populate(bool withDisplays, bool withSwarms) {
        Ground();
        // The fixture's sounds note what they play; here they play into nothing.
        for (auto* event : {&sfx->attack, &sfx->idle, &sfx->dead, &sfx->alert})
            static_cast<Minigame::Testing::RecordingSound&>(**event).log = nullptr;
        Hunt().SetPhase(Systems::MinigamePhase::Stealth);
        Minigame::Testing::HudTemplates templates;
        if (withDisplays) {
            lockit->texts["prey.title"] = "Grey wolf";
            configureContent = [](Content::Model::Animals::PreyContentModel& c) { c.titleId = "prey.title"; };
            context->Add<Systems::ILockitSystem>(lockit);
            context->Add<Systems::IPlayerSystem>(players);
            players->player = HuntTest::player;
            camera->camera = camera->sceneObject()->AddComponent<Engine::Camera>();
            templates = Minigame::Testing::MakeHudTemplates();
        }
        for (int i = 0; i < kPrey; ++i) {
            auto prey = MakePrey<CountingPrey>();
            const Engine::Vector3 at(static_cast<float>(i % 10) * 4, 0, static_cast<float>(i / 10) * 4);
            prey->transform()->SetPosition(at);
            if (withDisplays)
                Minigame::Testing::AddHud(*prey, templates);
            else
                prey->hudController = {}; // the fixture's recording display notes every call
            // Each prey walks a path of its own.
            prey->Setup(context, HuntPtr(), PreyModel(), Minigame::Testing::StraightPath(at));
            preys.push_back(prey);
        }
        if (!withSwarms) return;
        drones = kDrones;
        for (float x : {-12.0f, 52.0f}) {
            auto swarm = Swarm<CountingSwarm>({x, 0, 0}, Minigame::Testing::StraightPath({x, 0, 0}));
            // A working display in place of the recording one, set up as the swarm's Setup does it.
            Minigame::Testing::AddHud(*swarm, templates)->Setup(context, HuntPtr(), swarm->Model(), *swarm);
        }
    }

    // The aim on the next prey, close enough to show its weak point.
    void Aim(std::int64_t frame) {
        Model::AimInfo aim;
        aim.activePrey = preys[static_cast<std::size_t>(frame % kPrey)];
        aim.isCloseEnoughToShowWeakPoint = true;
        Hunt().PublishNewAimInfoEvent(aim);
    }

private:
    std::shared_ptr<Minigame::Testing::FixedLockit> lockit = std::make_shared<Minigame::Testing::FixedLockit>();
    std::shared_ptr<Minigame::Testing::RecordingPlayerSystem> players =
        std::make_shared<Minigame::Testing::RecordingPlayerSystem>();
};

void RunFrames(benchmark::State& state, bool withDisplays, bool withSwarms) {
    World world;
    world.Start();
    world.Populate(withDisplays, withSwarms);
    // Warm: every list, pool and kept wait has grown; the aim has passed every prey.
    for (int i = 0; i < 600; ++i) {
        world.Aim(i);
        Engine::Application::Step(kFrame);
    }
    double total = 0;
    std::size_t allocs = 0, quietAllocs = 0;
    std::int64_t frames = 0, quietFrames = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        const int idleBefore = idleStarts;
        const auto start = Clock::now();
        world.Aim(frames);
        Engine::Application::Step(kFrame);
        const auto end = Clock::now();
        const std::size_t made = allocations - before;
        allocs += made;
        if (idleStarts == idleBefore) {
            quietAllocs += made;
            ++quietFrames;
        }
        ++frames;
        total += std::chrono::duration<double, std::micro>(end - start).count();
    }
    const double n = static_cast<double>(frames);
    state.counters["frame_us"] = total / n;
    state.counters["allocs/frame"] = static_cast<double>(allocs) / n;
    state.counters["quiet_frames"] = static_cast<double>(quietFrames) / n;
    state.counters["allocs/quiet_frame"] = quietFrames ? static_cast<double>(quietAllocs) / static_cast<double>(quietFrames) : 0;
    world.Stop();
}

void BM_FiftyDisplaysAndTwoSwarms(benchmark::State& state) { RunFrames(state, true, true); }
void BM_FiftyDisplays(benchmark::State& state) { RunFrames(state, true, false); }
void BM_FiftyPreyWithoutDisplays(benchmark::State& state) { RunFrames(state, false, false); }

BENCHMARK(BM_FiftyDisplaysAndTwoSwarms)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Iterations(600);
BENCHMARK(BM_FiftyDisplays)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Iterations(600);
BENCHMARK(BM_FiftyPreyWithoutDisplays)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Iterations(600);

} // namespace

BENCHMARK_MAIN();

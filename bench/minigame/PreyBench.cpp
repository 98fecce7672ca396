// Fifty fixture prey (the minigame tests' fixture prey) at 60 frames a second, once patrolling in the
// stealth phase and once attacking the barrier in the rush: their trees, movement, agents, followers
// and animators. Per frame (medians of 5 repeats): the whole frame, the trees (the end-of-frame
// continuations, where every prey loop ticks its tree), the movement (the animators' step with the
// prey's root-motion handlers) and the rest of the engine's steps; heap allocations per frame, and
// those of frames that start no new wait (no idle loop started: hits would start timers, and this
// benchmark shoots nothing), which must be 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "minigame/location/ChannelController.h"
#include "minigame/tests/support/PreyFixture.h"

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
constexpr float kFrame = 1.0f / 60;


// The tests' prey fixture, driven by hand.
class World : public Minigame::Testing::PreyTest {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }

    void Populate(bool rush) {
        Ground();
        // The fixture's sounds note what they play; here they play into nothing.
        for (auto* event : {&sfx->attack, &sfx->idle, &sfx->dead, &sfx->alert})
            static_cast<Minigame::Testing::RecordingSound&>(**event).log = nullptr;
        Hunt().SetPhase(rush ? Systems::MinigamePhase::Rush : Systems::MinigamePhase::Stealth);
        for (int i = 0; i < kPrey; ++i) {
            auto prey = MakePrey<CountingPrey>();
            const Engine::Vector3 at(static_cast<float>(i % 10) * 4, 0, static_cast<float>(i / 10) * 4);
            prey->transform()->SetPosition(at);
            auto model = PreyModel();
            if (rush) {
                auto channel = Engine::SceneObject::Create("Channel")->AddComponent<Controllers::ChannelController>();
                channel->transform()->SetPosition(at + Engine::Vector3(0, 0, 3));
                channel->isAttackSpot = true;
                model->SetChannel(channel);
                model->SetStoppingDistance(1);
                model->SetState(Model::PreyState::Rush);
            }
            // Each stealth prey walks a path of its own.
            prey->Setup(context, HuntPtr(), model, rush ? Engine::Ref<Engine::BezierPath>() : Minigame::Testing::StraightPath(at));
        }
    }
};

struct Marks {
    Clock::time_point a, b, c, d;
};

void RunFrames(benchmark::State& state, bool rush) {
    World world;
    world.Start();
    world.Populate(rush);
    // Warm: the rush prey reach their spots and attack; every list and pool has grown.
    for (int i = 0; i < 600; ++i) Engine::Application::Step(kFrame);

    Marks marks;
    int hooks[] = {
        Engine::Application::AddFrameHook(Engine::FramePhase::Update, 199, [&] { marks.a = Clock::now(); }),
        Engine::Application::AddFrameHook(Engine::FramePhase::Update, 201, [&] { marks.b = Clock::now(); }),
        Engine::Application::AddFrameHook(Engine::FramePhase::Layout, INT_MAX, [&] { marks.c = Clock::now(); }),
        Engine::Application::AddFrameHook(Engine::FramePhase::DeferredDestroy, INT_MIN, [&] { marks.d = Clock::now(); }),
    };
    Engine::Application::Step(kFrame); // the frame loop takes the new hooks in
    double trees = 0, movement = 0, total = 0;
    std::size_t allocs = 0, quietAllocs = 0;
    std::int64_t frames = 0, quietFrames = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        const int idleBefore = idleStarts;
        const auto start = Clock::now();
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
        movement += std::chrono::duration<double, std::micro>(marks.b - marks.a).count();
        trees += std::chrono::duration<double, std::micro>(marks.d - marks.c).count();
    }
    for (int id : hooks) Engine::Application::RemoveFrameHook(id);
    const double n = static_cast<double>(frames);
    state.counters["frame_us"] = total / n;
    state.counters["trees_us"] = trees / n;
    state.counters["movement_us"] = movement / n;
    state.counters["engine_us"] = (total - trees - movement) / n;
    state.counters["allocs/frame"] = static_cast<double>(allocs) / n;
    state.counters["quiet_frames"] = static_cast<double>(quietFrames) / n;
    state.counters["allocs/quiet_frame"] = quietFrames ? static_cast<double>(quietAllocs) / static_cast<double>(quietFrames) : 0;
    world.Stop();
}

void BM_FiftyPreyPatrolling(benchmark::State& state) { RunFrames(state, false); }
void BM_FiftyPreyAttacking(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_FiftyPreyPatrolling)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Iterations(600);
BENCHMARK(BM_FiftyPreyAttacking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Iterations(600);

} // namespace

BENCHMARK_MAIN();

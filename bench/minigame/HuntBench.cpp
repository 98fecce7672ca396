// Whole hunts on the hunt ground (minigame/ground) under the minigame tests' standard hunt fixture,
// played by their scripted player (medians of 5 repeats, each a fresh world, the repeats of both run
// in a shuffled order):
// - BM_FiftyPreyHunt: 50 prey on 50 paths with 60 spots at 60 frames a second (the barrier too strong
//   to fall and the prey too tough to die, so the rush lasts): per frame in the stealth phase and in
//   the rush with the player firing, the whole frame; the animators' step with the prey's movement;
//   the end-of-frame passes up to the aiming record (the prey trees, then the aiming pass, which run
//   back to back); the end-of-frame passes after it (aim assist, radar, the stealth transition and, in
//   the rush, the shooting loop with the shots it fires); the update behaviours before the animators
//   (the prey HUDs among them); the rest of the engine's steps; heap allocations per frame once warm
//   (the rush measured once every prey has reached its spot and attacked), limit 0 in both phases:
//   the program ends with a failure when a median is over.
//   `game/wall` is the measured frames' game time over their wall time.
// - BM_WholeHunt12: a whole seeded hunt of 12 prey (four of each species) from the launch to the
//   runner's Destroy, stepped as fast as the loop goes: the stealth shot on the primary prey, then
//   every prey shot down on its weak point. `game/wall` is its duration in frames of 1/60 s over its
//   wall time (at least 1,000: faster than real time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/tasks/FrameWait.h"
#include "engine/time/Time.h"
#include "minigame/location/ChannelController.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/tests/support/PreyFixture.h"
#include "minigame/tests/support/ScriptedPlayer.h"
#include "minigame/ground/StandardHunt.h"
#include "minigame/tests/support/StandardHunt.h"

#include "bench/CountingAllocator.h"
#include "bench/MedianReporter.h"

using Bench::allocations;

namespace {

using namespace Tarsk;
using Clock = std::chrono::steady_clock;
using Flow = Project::Code::MiniGame::MinigameFlow;
using Minigame::Testing::ScriptedPlayer;
using Systems::MinigamePhase;

double Micros(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// The standard hunt, built by hand.
class World : public Minigame::Testing::StandardHuntTest {
public:
    void TestBody() override {}

    // `prey` prey, species in turn, on `paths` paths with `spots` attack spots.
    void Build(int prey, int paths, int spots, bool endless) {
        SetUp();
        pathCount = paths;
        replyPrey.clear();
        for (int i = 0; i < prey; ++i)
            replyPrey.push_back({Minigame::Ground::StandardHuntNames::Species[i % 3], i + 1, endless ? 1000000 : 100, 100});
        if (endless)
            configureContent = [](Content::Model::ContentModel& c) {
                for (auto& [id, location] : *c.locations) location.barrierHP = 1000000000;
            };
        Start();
        // The scene has three spots; the others stand in a row behind them.
        for (int i = 3; i < spots; ++i) {
            auto spot = Engine::SceneObject::Create("Spot")->AddComponent<Controllers::ChannelController>();
            spot->transform()->SetPosition({static_cast<float>(i % 20 - 10) * 1.5f, 0, 8 + static_cast<float>(i / 20) * 2});
            spot->transform()->SetRotation(Engine::Quaternion::LookRotation({0, 0, -1}));
            spot->isAttackSpot = true;
            spot->tags = Content::Model::Animals::PreyTags::SMALL | Content::Model::Animals::PreyTags::BIG |
                         Content::Model::Animals::PreyTags::HUMANOID | Content::Model::Animals::PreyTags::ANIMAL |
                         Content::Model::Animals::PreyTags::MUTANT | Content::Model::Animals::PreyTags::FLYING |
                         Content::Model::Animals::PreyTags::RANGED;
        }
        auto found = Engine::Object::FindObjectsOfType<Controllers::ChannelController>();
        std::vector<Engine::Ref<Controllers::ChannelController>> channels(found.begin(), found.end());
        Hunt<Systems::ChannelSystem>()->Load(std::move(channels));
        StepParentEveryFrame();
    }
    void Stop() { TearDown(); }

    std::shared_ptr<IContext> Parent() const { return parent; }
    std::vector<std::string>& SoundLog() const { return *sounds; }
    Flow& Current() const { return *launcher->launched.back(); }
};

// The nearest living prey with a weak point, for the rush.
Engine::Ref<Controllers::PreyController> Nearest(Model::MinigameModel& m) {
    Engine::Ref<Controllers::PreyController> best;
    float bestDistance = 0;
    for (const auto& prey : m.PreyControllers()) {
        if (!prey || prey->Model()->IsDead() || prey->weakPoints.empty()) continue;
        float d = prey->transform()->position().sqrMagnitude();
        if (!best || d < bestDistance) {
            best = prey;
            bestDistance = d;
        }
    }
    return best;
}

// Stealth: the shot on the first prey once the phase waits for it (its third frame); rush, after the
// slow motion: the fire held on the nearest prey's weak point while the view is on it.
struct HuntScript {
    int stealthFrames = 0;
    bool shotPressed = false, shotReleased = false;
    // Holds the stealth shot back until the caller allows it.
    bool allowShot = true;

    void operator()(ScriptedPlayer& p, Model::MinigameModel& m) {
        if (m.Phase() == MinigamePhase::Stealth && !shotReleased) {
            ++stealthFrames;
            if (shotPressed) {
                p.HoldShoot(false);
                shotReleased = true;
                return;
            }
            if (!allowShot || m.PreyControllers().empty()) return;
            if (p.AimAt(m.PreyControllers().front()->GetFirstWeakpoint()->Position()) && stealthFrames >= 3) {
                p.HoldShoot(true);
                shotPressed = true;
            }
            return;
        }
        if (m.Phase() != MinigamePhase::Rush || Engine::Time::timeScale() != 1) {
            p.HoldShoot(false);
            return;
        }
        auto target = Nearest(m);
        p.HoldShoot(target && p.AimAt(target->GetFirstWeakpoint()->Position(), 0.1f));
    }
};

// Marks the start of the end-of-frame passes: armed before the hunt starts, it resumes first.
Engine::Task<> MarkEndOfFrame(Engine::CancellationToken token, Clock::time_point* mark) {
    Engine::FrameWait wait(Engine::PlayerLoopTiming::EndOfFrame, token);
    try {
        while (true) {
            co_await wait;
            *mark = Clock::now();
        }
    } catch (const Engine::OperationCanceledException&) {
    }
}

struct Split {
    double frame = 0, movement = 0, treesAndAiming = 0, afterAiming = 0, updates = 0;
    std::size_t allocs = 0;
    std::int64_t frames = 0;
    double wall = 0;

    void Report(benchmark::State& state, const std::string& prefix) const {
        const double n = static_cast<double>(frames);
        state.counters[prefix + "frame_us"] = frame / n;
        state.counters[prefix + "movement_us"] = movement / n;
        state.counters[prefix + "trees+aiming_us"] = treesAndAiming / n;
        state.counters[prefix + "assist+radar+shooting_us"] = afterAiming / n;
        state.counters[prefix + "updates+huds_us"] = updates / n;
        state.counters[prefix + "engine_us"] = (frame - movement - treesAndAiming - afterAiming - updates) / n;
        state.counters[prefix + "allocs/frame"] = static_cast<double>(allocs) / n;
    }
};

void BM_FiftyPreyHunt(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        world.Build(50, 50, 60, true);
        Clock::time_point updateStart, a, b, eof, aimed, eofEnd;
        Engine::CancellationTokenSource markers;
        Engine::Task<> marker = MarkEndOfFrame(markers.Token(), &eof);
        int hooks[] = {
            Engine::Application::AddFrameHook(Engine::FramePhase::Update, INT_MIN, [&] { updateStart = Clock::now(); }),
            Engine::Application::AddFrameHook(Engine::FramePhase::Update, 199, [&] { a = Clock::now(); }),
            Engine::Application::AddFrameHook(Engine::FramePhase::Update, 201, [&] { b = Clock::now(); }),
            Engine::Application::AddFrameHook(Engine::FramePhase::DeferredDestroy, INT_MIN, [&] { eofEnd = Clock::now(); }),
        };
        Engine::Task<std::shared_ptr<Flow>> run = Minigame::Testing::RunHunt(world.Parent());
        Flow& flow = world.Current();
        flow.Model->OnCurrentPreyAimingDataUpdated.Add([&](const Model::AimInfo&) { aimed = Clock::now(); });
        ScriptedPlayer player(world.Parent());
        HuntScript script;
        script.allowShot = false;

        auto measure = [&](Split& split, int frames) {
            for (int i = 0; i < frames; ++i) {
                script(player, *flow.Model);
                const std::size_t before = allocations;
                const auto start = Clock::now();
                player.Step();
                const auto end = Clock::now();
                split.allocs += allocations - before;
                split.frame += Micros(start, end);
                split.movement += Micros(a, b);
                split.updates += Micros(updateStart, a);
                split.treesAndAiming += Micros(eof, aimed);
                split.afterAiming += Micros(aimed, eofEnd);
                ++split.frames;
            }
        };
        auto until = [&](auto done, int limit) {
            for (int i = 0; i < limit && !done(); ++i) {
                script(player, *flow.Model);
                player.Step();
            }
        };

        // Warm: every prey created and walking.
        until([&] { return flow.Model->Phase() == MinigamePhase::Stealth; }, 60 * 60);
        until([] { return false; }, 300);
        // The fixture's HUD fakes note every call in a list of their own, its audio notes every sound,
        // and the scripted player keeps a trace of its frames; those lists get their room before each
        // measure, so the counts are the game's.
        auto roomForTheFixturesLists = [&] {
            auto& trace = const_cast<Minigame::Testing::InputTrace&>(player.Trace()); // the player's own list
            trace.reserve(trace.size() + 2048);
            world.SoundLog().reserve(world.SoundLog().size() + 8192);
            for (const auto& prey : flow.Model->PreyControllers())
                if (auto* hud = dynamic_cast<Minigame::Testing::RecordingHud*>(prey->HudController().get()))
                    hud->calls.reserve(hud->calls.size() + 8192);
        };
        Split stealth, rush;
        roomForTheFixturesLists();
        measure(stealth, 600);
        script.allowShot = true;
        until([&] { return flow.Model->Phase() == MinigamePhase::Rush && Engine::Time::timeScale() == 1; }, 60 * 60);
        // Warm: every prey at its spot and through its first blows (its first attack sets up the
        // attack's subscription and the animator's event receivers once).
        until([&] {
            for (const auto& prey : flow.Model->PreyControllers())
                if (!Model::PreyStateExtensions::HasFlagFast(prey->Model()->State(), Model::PreyState::Attack)) return false;
            return true;
        }, 60 * 60);
        until([] { return false; }, 300);
        roomForTheFixturesLists();
        measure(rush, 600);

        stealth.Report(state, "stealth_");
        rush.Report(state, "rush_");
        const double game = static_cast<double>(stealth.frames + rush.frames) / 60;
        state.counters["game/wall"] = game / ((stealth.frame + rush.frame) / 1e6);

        for (int id : hooks) Engine::Application::RemoveFrameHook(id);
        markers.Cancel();
        world.Stop();
    }
}

void BM_WholeHunt12(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        world.Build(12, 3, 3, false);
        const auto start = Clock::now();
        Engine::Task<std::shared_ptr<Flow>> run = Minigame::Testing::RunHunt(world.Parent());
        Flow& flow = world.Current();
        ScriptedPlayer player(world.Parent());
        HuntScript script;
        std::int64_t frames = 0;
        while (!run.IsCompleted() && frames < 60 * 600) {
            script(player, *flow.Model);
            player.Step();
            ++frames;
        }
        const auto end = Clock::now();
        if (!run.IsCompleted()) state.SkipWithError("the hunt did not end");
        const double wall = std::chrono::duration<double>(end - start).count();
        state.counters["game_s"] = static_cast<double>(frames) / 60;
        state.counters["wall_ms"] = wall * 1e3;
        state.counters["game/wall"] = static_cast<double>(frames) / 60 / wall;
        state.counters["all_dead"] = flow.Model->AllPreysDead() ? 1 : 0;
        world.Stop();
    }
}

BENCHMARK(BM_FiftyPreyHunt)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_WholeHunt12)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The limits, on the medians of the repeats.
class LimitReporter : public MedianReporter {
public:
    bool within = true;

    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::string fifty = "BM_FiftyPreyHunt/iterations:1/repeats:5";
        if (Time(fifty) > 0)
            for (const char* phase : {"stealth", "rush"}) {
                const double allocs = Counter(fifty, std::string(phase) + "_allocs/frame");
                const bool ok = allocs <= 0;
                within = within && ok;
                std::printf("50 prey, %s frame once warm: %.3f allocations per frame (limit 0) %s\n", phase, allocs,
                            ok ? "ok" : "OVER");
            }
    }
};

} // namespace

int main(int argc, char** argv) {
    // The repeats of both benchmarks run in a shuffled order by default, so that a change in the shared
    // machine's load reaches them alike; a flag given wins.
    if (!InitializeBenchmarks(argc, argv, {"--benchmark_enable_random_interleaving=true"})) return EXIT_FAILURE;
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.within ? EXIT_SUCCESS : EXIT_FAILURE;
}

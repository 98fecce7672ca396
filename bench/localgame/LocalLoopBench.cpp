// The whole local loop as the runner plays it: main screen, launch, the 12-prey wave played by the
// kill-all bot, summary, claim, new main screen, as fast as the loop goes (medians of 5 repeats):
// - BM_LocalLoop12: six hunts from a fresh boot; the first warms up, the other five are measured.
//   `sim/wall` is their simulated seconds (frames of 1/60 s) over their wall time (goal: 1,000 and
//   more); `allocs/hunt` is the heap allocations per measured hunt, the median of the five.
// - BM_HundredHunts: 100 hunts in one run; the live objects outside the pools and the objects parked
//   in them after hunt 10 and after hunt 100 (neither may grow).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <vector>

#include "apps/run/Options.h"
#include "apps/run/Play.h"
#include "apps/run/Report.h"
#include "engine/time/Time.h"

#include "bench/CountingAllocator.h"

using Bench::allocations;

namespace {

using Clock = std::chrono::steady_clock;

Ktvr::Run::Options LoopOptions(int hunts) {
    Ktvr::Run::Options options;
    options.hunts = hunts;
    options.seed = 7;
    options.wave = 2;
    options.strategy = Ktvr::Run::Strategy::KillAll;
    options.quiet = true;
    return options;
}

void BM_LocalLoop12(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out;
        Ktvr::Run::Report report(out, true, 6);
        Ktvr::Run::Play play(LoopOptions(6), report);
        Clock::time_point mark;
        std::size_t allocationsMark = 0;
        int frameMark = 0;
        std::int64_t frames = 0;
        double wall = 0;
        std::vector<double> allocationsPerHunt;
        play.huntClaimed = [&](const Ktvr::Run::HuntRecord& hunt) {
            const auto now = Clock::now();
            if (hunt.index > 1) {
                frames += Engine::Time::frameCount() - frameMark;
                wall += std::chrono::duration<double>(now - mark).count();
                allocationsPerHunt.push_back(static_cast<double>(allocations - allocationsMark));
            }
            allocationsMark = allocations;
            frameMark = Engine::Time::frameCount();
            mark = Clock::now();
        };
        const int code = play.Run();
        if (code != Ktvr::Run::Success || allocationsPerHunt.size() != 5) {
            state.SkipWithError("the run did not play its six hunts");
            return;
        }
        std::sort(allocationsPerHunt.begin(), allocationsPerHunt.end());
        // The loop's simulated time: every frame from one claim to the next (hunt, summary, claim).
        state.counters["sim/wall"] = static_cast<double>(frames) / 60 / wall;
        state.counters["allocs/hunt"] = allocationsPerHunt[2];
        state.counters["hunt_sim_s"] = static_cast<double>(frames) / 60 / 5;
    }
}

void BM_HundredHunts(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out;
        Ktvr::Run::Report report(out, true, 100);
        Ktvr::Run::Play play(LoopOptions(100), report);
        Ktvr::Run::SceneCounts at10, at100;
        play.huntClaimed = [&](const Ktvr::Run::HuntRecord& hunt) {
            if (hunt.index == 10) at10 = Ktvr::Run::CountScene();
            if (hunt.index == 100) at100 = Ktvr::Run::CountScene();
        };
        if (play.Run() != Ktvr::Run::Success) {
            state.SkipWithError("the run did not play its hundred hunts");
            return;
        }
        state.counters["live@10"] = static_cast<double>(at10.live);
        state.counters["live@100"] = static_cast<double>(at100.live);
        state.counters["pooled@10"] = static_cast<double>(at10.parked);
        state.counters["pooled@100"] = static_cast<double>(at100.parked);
    }
}

BENCHMARK(BM_LocalLoop12)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_HundredHunts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

BENCHMARK_MAIN();

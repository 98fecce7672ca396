// The whole local loop as the runner plays it: main screen, launch, the 12-prey wave played by the
// kill-all bot, summary, claim, new main screen, as fast as the loop goes (medians of 5 repeats, the
// repeats interleaved):
// - BM_LocalLoop12: six hunts from a fresh boot; the first warms up, the other five are measured.
//   `sim/wall` is their simulated seconds (frames of 1/60 s) over their wall time (at least 3,000);
//   `allocs/hunt` is the heap allocations per measured hunt, the median of the five (at most 2,000).
// - BM_HundredHunts: 100 hunts in one run; the live objects outside the pools and the objects parked
//   in them after hunt 10 and after hunt 100 (neither may grow).
// The program prints each figure with its limit and whether it is met, and exits with 1 when one is not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/run/Options.h"
#include "apps/run/Play.h"
#include "apps/run/Report.h"
#include "engine/time/Time.h"

#include "bench/CountingAllocator.h"
#include "bench/MedianReporter.h"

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

BENCHMARK(BM_LocalLoop12)->Unit(benchmark::kMillisecond)->Iterations(1);
// Counts, not times: one run is enough.
BENCHMARK(BM_HundredHunts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

constexpr double MinSimPerWall = 3000;
constexpr double MaxAllocationsPerHunt = 2000;

std::string Grouped(double value) {
    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%.0f", value);
    std::string text;
    for (int i = 0; i < length; ++i) {
        if (i > 0 && digits[i - 1] != '-' && (length - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

class LimitReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::string loop = "BM_LocalLoop12/iterations:1";
        if (Time(loop) <= 0) return;
        Check("whole local run, simulated / wall time", Counter(loop, "sim/wall"), MinSimPerWall, true);
        Check("whole local run, allocations per hunt", Counter(loop, "allocs/hunt"), MaxAllocationsPerHunt, false);
    }
    bool failed = false;

private:
    void Check(const char* what, double value, double limit, bool atLeast) {
        const bool met = atLeast ? value >= limit : value <= limit;
        failed = failed || !met;
        std::cout << what << ": " << Grouped(value) << " (" << (atLeast ? "at least " : "at most ") << Grouped(limit)
                  << "): " << (met ? "met" : "NOT MET") << "\n";
    }
};

} // namespace

int main(int argc, char** argv) {
    // Medians of 5 repeats by default, the repeats in a shuffled order with the other benchmark's run,
    // as the other benchmark programs do; flags given win.
    if (!InitializeBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"})) return 1;
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}

// 200 looping particle systems and 60 moving trails, stepped through the frame loop at 1/60 s: the
// time and heap allocations of one frame once warm, against the same frame with the same objects
// moving but no effects (the baseline). Five repeats in one run; the summary uses their medians and prints
// how many times faster than real time the effects' share of a frame runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "bench/CountingAllocator.h"

using Bench::allocations;

namespace {

constexpr int kSystems = 200;
constexpr int kTrails = 60;
constexpr float kFrame = 1.0f / 60;

struct Scene {
    explicit Scene(bool effects) {
        Engine::Application::ResetForTests();
        if (effects) {
            for (int i = 0; i < kSystems; ++i) {
                auto system = Engine::SceneObject::Create("fx")->AddComponent<Engine::ParticleSystem>();
                system->main().startLifetime = 2;
                system->emission().rateOverTime = 30;
                system->Play();
            }
        }
        // The baseline moves the same objects, so the difference is the effects' own stepping.
        for (int i = 0; i < kTrails; ++i) {
            auto object = Engine::SceneObject::Create("bullet");
            if (effects) object->AddComponent<Engine::TrailRenderer>()->SetTime(0.5f);
            movers.push_back(object->transform());
        }
        // Warm every buffer: particles and trail points reach their steady counts.
        for (int i = 0; i < 1000; ++i)
            Frame();
    }
    ~Scene() { Engine::Application::ResetForTests(); }
    void Frame() {
        step += 1;
        for (auto& t : movers)
            t->SetPosition({step * 0.5f, 0, 0});
        Engine::Application::Step(kFrame);
    }
    std::vector<Engine::Ref<Engine::Transform>> movers;
    float step = 0;
};

void Run(benchmark::State& state, bool effects) {
    Scene scene(effects);
    const std::size_t before = allocations;
    for (auto _ : state)
        scene.Frame();
    state.counters["allocs/frame"] =
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

void BM_FrameWithEffects(benchmark::State& state) {
    Run(state, true);
}
void BM_FrameWithoutEffects(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_FrameWithEffects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameWithoutEffects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime() * 1e-6; // us to s
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto with = medians.find("BM_FrameWithEffects");
        auto without = medians.find("BM_FrameWithoutEffects");
        if (with == medians.end() || without == medians.end()) return;
        const double work = with->second - without->second;
        std::cout << "effects per frame (median): " << work * 1e6 << " us\n";
        if (work > 0)
            std::cout << "simulated 1/60 s / effects' wall time: " << (1.0 / 60) / work
                      << "x (needed: 2000x)\n";
    }

private:
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

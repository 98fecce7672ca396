// The dynamic resolution's per-frame update: time per call and heap allocations per call once warm
// (the update must allocate nothing). Five repeats in one run; read the medians.
//
// - UpdatePerformanceLevel/<bins>: the state update alone, with the default 10 bins and with 100
//   (the histogram is walked twice a frame, so the cost grows with the bins).
// - Frame/with manager against Frame/empty: one engine frame with and without the manager component
//   (update plus the render scale written to the pipeline); their difference is the manager's share.
#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "engine/app/Application.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/PipelineAsset.h"
#include "engine/scene/SceneObject.h"
#include "minigame/location/DynamicResolutionManager.h"

namespace {

using ZEV::DynamicResolution::DynamicResolutionManager;
using ZEV::DynamicResolution::DynamicResolutionSettings;

Engine::Ref<DynamicResolutionSettings> MakeSettings(int bins) {
    auto settings = Engine::Object::Create<DynamicResolutionSettings>();
    settings->histogramSize = bins;
    settings->targetFrameTimes = {1.0f / 60, 1.0f / 30};
    settings->allowedScales = {0.5f, 0.75f, 1.0f};
    return settings;
}

void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(Bench::allocations - before), benchmark::Counter::kAvgIterations);
}

void UpdatePerformanceLevel(benchmark::State& state) {
    Engine::Application::ResetForTests();
    auto settings = MakeSettings(static_cast<int>(state.range(0)));
    auto dynamic = settings->NewState();
    int frame = 0;
    for (int i = 0; i < 100; ++i) settings->UpdatePerformanceLevel(dynamic);
    const std::size_t before = Bench::allocations;
    for (auto _ : state) {
        // Alternate long and short frames so the score, the scale and the bins keep moving.
        dynamic.lastUpdateTicks -= (++frame % 8 < 4) ? 2'000'000 : 100'000;
        settings->UpdatePerformanceLevel(dynamic);
        benchmark::DoNotOptimize(dynamic.renderScale);
    }
    ReportAllocations(state, before);
    Engine::Application::ResetForTests();
}
BENCHMARK(UpdatePerformanceLevel)->Arg(10)->Arg(100)->Repetitions(5)->ReportAggregatesOnly(true);

void Frame(benchmark::State& state) {
    Engine::Application::ResetForTests();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    auto pipeline = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    Engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
    if (state.range(0)) {
        auto manager = Engine::SceneObject::Create("DynamicResolution")->AddComponent<DynamicResolutionManager>();
        manager->settings = MakeSettings(10);
    }
    for (int i = 0; i < 100; ++i) Engine::Application::Step(1.0f / 30);
    const std::size_t before = Bench::allocations;
    for (auto _ : state) Engine::Application::Step(1.0f / 30);
    ReportAllocations(state, before);
    state.SetLabel(state.range(0) ? "with manager" : "empty");
    Engine::Application::ResetForTests();
}
BENCHMARK(Frame)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

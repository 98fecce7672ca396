/*
 * While a run is on, Update first checks whether it is complete and only then gives out work. No
 * finished flag is kept per benchmark: measured time against minBenchmarkTimeMs decides it at each
 * check. RunAll and StopAll only open and close the run.
 */
#include "core/benchmark/BenchmarkRunner.h"

#include <algorithm>

#include "engine/base/Debug.h"

namespace ZEV::PerformanceBenchmark {

std::vector<Engine::Ref<IBenchmark>> BenchmarkRunner::benchmarks() const {
    return GetComponentsInChildren<IBenchmark>();
}

void BenchmarkRunner::RunAll() {
    if (isRunning_) {
        Engine::Debug::LogError("Already running benchmarks");
        return;
    }
    for (auto& benchmark : benchmarks()) benchmark->StartBenchmark();
    isRunning_ = true;
}

void BenchmarkRunner::StopAll() {
    if (!isRunning_) return;
    // Benchmarks that reached their time were already stopped by Update.
    for (auto& benchmark : benchmarks())
        if (benchmark->ElapsedMs() < minBenchmarkTimeMs) benchmark->StopBenchmark();
    isRunning_ = false;
}

void BenchmarkRunner::Update() {
    if (!isRunning_) return;
    auto unfinished = [this](const Engine::Ref<IBenchmark>& b) { return b->ElapsedMs() < minBenchmarkTimeMs; };
    auto list = benchmarks();
    isRunning_ = std::any_of(list.begin(), list.end(), unfinished);
    if (!isRunning_) {
        m_FinishedRunning.Invoke();
        // A listener that calls RunAll starts a new run, which gets its first slices now.
        if (!isRunning_) return;
    }
    // Collected again, since a listener may have changed the set of benchmarks.
    for (auto& benchmark : benchmarks()) {
        if (!benchmark || !unfinished(benchmark)) continue;
        benchmark->UpdateBenchmark();
        // With 400 ms slices and a minimum of 1000, the third slice gives 1200 and stops here; the
        // next Update raises the event.
        if (!unfinished(benchmark)) benchmark->StopBenchmark();
    }
}

} // namespace ZEV::PerformanceBenchmark

// The stored fields of BenchmarkRunner's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::PerformanceBenchmark::BenchmarkRunner, Engine::Behaviour, minBenchmarkTimeMs)

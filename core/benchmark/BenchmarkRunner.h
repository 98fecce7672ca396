#pragma once
// Runs the benchmarks on its object and its active descendants (in scene order), one slice of each per
// frame, until each has measured minBenchmarkTimeMs; finishedRunning comes in the frame after the last
// one got there (with no benchmarks, in the first frame after RunAll).
#include <cstdint>
#include <vector>

#include "core/benchmark/IBenchmark.h"
#include "engine/scene/Behaviour.h"
#include "engine/base/Event.h"

namespace ZEV::PerformanceBenchmark {

class BenchmarkRunner : public Engine::Behaviour {
public:
    BenchmarkRunner() = default;

    int minBenchmarkTimeMs = 1000;

    // Logs the error "Already running benchmarks" when running.
    void RunAll();
    // Stops the benchmarks still short of minBenchmarkTimeMs and goes idle, without finishedRunning.
    void StopAll();
    bool isRunning() const { return isRunning_; }

    // The score of the first benchmark of exactly type T; 0 when there is none.
    template <class T>
    std::int64_t GetScore() const {
        for (const auto& benchmark : benchmarks())
            if (Engine::Type::Of(*benchmark.object()) == Engine::Type::Of<T>()) return benchmark->GetScore();
        return 0;
    }

    Engine::Event<>& finishedRunning() { return m_FinishedRunning; }
    // Collected anew at each use.
    std::vector<Engine::Ref<IBenchmark>> benchmarks() const;

    ENGINE_DECLARE_FIELDS(BenchmarkRunner)

protected:
    void Update() override;

private:
    bool isRunning_ = false;
    Engine::Event<> m_FinishedRunning;
};

} // namespace ZEV::PerformanceBenchmark

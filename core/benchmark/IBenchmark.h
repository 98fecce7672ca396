#pragma once
#include <cstdint>

namespace ZEV::PerformanceBenchmark {

// One synthetic benchmark, run by BenchmarkRunner one slice per frame.
class IBenchmark {
public:
    virtual ~IBenchmark() = default;
    // Resets the counters for a new run.
    virtual void StartBenchmark() = 0;
    // Stops the stopwatch.
    virtual void StopBenchmark() = 0;
    // Runs one timed slice of work.
    virtual void UpdateBenchmark() = 0;
    // The score of the work done so far; higher is faster.
    virtual std::int64_t GetScore() = 0;
    // Measured milliseconds since StartBenchmark.
    virtual std::int64_t ElapsedMs() const = 0;
};

} // namespace ZEV::PerformanceBenchmark

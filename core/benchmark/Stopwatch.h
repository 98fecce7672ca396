#pragma once
// A monotonic high-resolution stopwatch counting ticks at a fixed frequency. It measures real time,
// not the frame loop's clock: the benchmarks rate the machine itself.
#include <chrono>
#include <cstdint>

namespace ZEV::PerformanceBenchmark {

class Stopwatch {
    using Clock = std::chrono::steady_clock;

public:
    // Ticks per second.
    static constexpr std::int64_t Frequency = Clock::period::den / Clock::period::num;

    void Start();
    void Stop();
    void Reset();
    // Reset, then start.
    void Restart();
    bool IsRunning() const { return running_; }

    std::int64_t ElapsedTicks() const;
    // ElapsedTicks x 1000 / Frequency, truncated.
    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() * 1000 / Frequency; }

private:
    bool running_ = false;
    Clock::time_point started_{};
    Clock::duration elapsed_{};
};

} // namespace ZEV::PerformanceBenchmark

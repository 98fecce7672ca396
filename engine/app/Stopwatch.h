#pragma once
// Measures elapsed time in ticks of 100 ns on the engine's real-time clock: virtual under the virtual
// clock (realtimeSinceStartup, so tests and headless runs repeat), the monotonic system clock under
// the real-time runner.
#include <chrono>
#include <cstdint>

namespace Engine {

class Stopwatch {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    static constexpr std::int64_t Frequency = 10'000'000;

    static Stopwatch StartNew();
    // The clock's current reading in ticks.
    static std::int64_t GetTimestamp();

    void Start();
    void Stop();
    void Reset();
    void Restart();

    bool IsRunning() const { return running_; }
    std::int64_t ElapsedTicks() const;
    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / 10'000; }
    Ticks Elapsed() const { return Ticks(ElapsedTicks()); }

private:
    std::int64_t elapsed_ = 0;
    std::int64_t startedAt_ = 0;
    bool running_ = false;
};

} // namespace Engine

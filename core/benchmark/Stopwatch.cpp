/*
 * Adds up finished intervals in elapsed_ and, while running, the open one since started_.
 */
#include "core/benchmark/Stopwatch.h"

namespace ZEV::PerformanceBenchmark {

static_assert(Stopwatch::Frequency > 0 && std::chrono::steady_clock::period::num == 1,
              "the stopwatch needs a clock with a whole number of ticks per second");

void Stopwatch::Start() {
    // A second Start keeps the first starting point, so no time is lost.
    if (running_) return;
    running_ = true;
    started_ = Clock::now();
}

void Stopwatch::Stop() {
    if (!running_) return;
    // Intervals add up: 30 ms, a pause, then 20 ms read as 50 ms.
    elapsed_ += Clock::now() - started_;
    running_ = false;
}

void Stopwatch::Reset() {
    running_ = false;
    elapsed_ = {};
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

std::int64_t Stopwatch::ElapsedTicks() const {
    auto total = elapsed_;
    if (running_) total += Clock::now() - started_;
    return total.count();
}

} // namespace ZEV::PerformanceBenchmark

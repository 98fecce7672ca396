/*
 * Adds up time in whole ticks: elapsed_ holds the finished runs, startedAt_ the timestamp of the
 * current one, which counts only while running_ is true.
 */
#include "engine/app/Stopwatch.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/time/Time.h"

namespace Engine {

std::int64_t Stopwatch::GetTimestamp() {
    if (Application::clockMode() == ClockMode::Virtual)
        return std::llround(Time::realtimeSinceStartupAsDouble() * static_cast<double>(Frequency));
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // Keeps startedAt_, so a repeated Start loses no time.
    if (running_) return;
    startedAt_ = GetTimestamp();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) return;
    elapsed_ += GetTimestamp() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    elapsed_ = 0;
    running_ = false;
}

void Stopwatch::Restart() {
    elapsed_ = 0;
    startedAt_ = GetTimestamp();
    running_ = true;
}

std::int64_t Stopwatch::ElapsedTicks() const {
    return running_ ? elapsed_ + (GetTimestamp() - startedAt_) : elapsed_;
}

} // namespace Engine

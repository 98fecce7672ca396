/*
 * Computes the calendar time from one process-wide State: a start instant, a UTC offset and an
 * optional source. UtcNow picks the source first, then the system clock in real mode, else start
 * plus the engine's elapsed time; LocalNow adds UtcOffset to that. The defaults are captured once,
 * on first use, and the reset hook copies them back.
 */
#include "engine/app/WallClock.h"

#include <ctime>

#include "engine/app/Application.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
std::chrono::minutes SystemOffset(WallClock::Instant at) {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::chrono::minutes(0);
    // tm_gmtoff is in seconds east of UTC at that instant, daylight saving included: 19800 becomes
    // 330 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

struct State {
    WallClock::Instant start;
    std::chrono::minutes offset{0};
    WallClock::Source source;
};

const State& Defaults() {
    static const State defaults = [] {
        State s;
        s.start = std::chrono::system_clock::now();
        s.offset = SystemOffset(s.start);
        return s;
    }();
    return defaults;
}

State& S() {
    static State* state = [] {
        auto* s = new State(Defaults()); // lives for the process: the reset hook points at it
        Application::AddResetHook([s] { *s = Defaults(); });
        return s;
    }();
    return *state;
}
} // namespace

WallClock::Instant WallClock::UtcNow() {
    const State& s = S();
    if (s.source) return s.source();
    if (Application::clockMode() == ClockMode::Real) return std::chrono::system_clock::now();
    return s.start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(Time::realtimeSinceStartupAsDouble()));
}

WallClock::Instant WallClock::LocalNow() {
    return UtcNow() + UtcOffset();
}

std::chrono::minutes WallClock::UtcOffset() {
    const State& s = S();
    // Asked anew on each call, so a daylight saving change during a run shows. With a source or
    // the virtual clock the stored offset applies instead.
    if (Application::clockMode() == ClockMode::Real && !s.source)
        return SystemOffset(std::chrono::system_clock::now());
    return s.offset;
}

void WallClock::SetStart(Instant utcStart, std::chrono::minutes utcOffset) {
    S().start = utcStart;
    S().offset = utcOffset;
}

void WallClock::SetSource(Source source) {
    S().source = std::move(source);
}

} // namespace Engine

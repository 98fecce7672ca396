#pragma once
// The calendar clock. Under the virtual clock it is a start instant plus realtimeSinceStartup; the
// default start is the system clock at application start with the system zone's UTC offset, and a
// set start makes a run repeat exactly. Under the real-time runner it is the system clock. An
// installed source replaces both (tests). The test reset restores the default start and removes
// the source.
#include <chrono>
#include <functional>

namespace Engine {

class WallClock {
public:
    using Instant = std::chrono::system_clock::time_point;
    using Source = std::function<Instant()>;

    static Instant UtcNow();
    // UtcNow shifted by the UTC offset: the wall time of the device's zone, as an instant.
    static Instant LocalNow();
    static std::chrono::minutes UtcOffset();

    static void SetStart(Instant utcStart, std::chrono::minutes utcOffset);
    // nullptr removes the source.
    static void SetSource(Source source);
};

} // namespace Engine

#pragma once
// The game's heartbeat and duration texts. The time system dispatches SecondPassed once per 1000 ms
// of unscaled frame time (also at time scale 0 and while its context is paused), counted in the
// update phase, and installs the timer library's duration converter with the game's unit symbols.
// The heartbeat is not cancellable mid-wait: stopped during a wait it dispatches once more, then
// ends. It holds the system's state weakly, so once the system is destroyed it runs nothing.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/timer/DefaultTimeToTextConverter.h"
#include "engine/tasks/Cancellation.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SecondPassed.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class TimeSystem : public System {
public:
    // The unit symbols of duration texts: "y", "mth", "d", "h", "min", "s".
    class TranslationSource : public ZEV::Timer::DefaultTimeToTextConverter::ITranslationSource {
    public:
        explicit TranslationSource(std::shared_ptr<ILockitSystem> lockitSystem)
            : lockitSystem(std::move(lockitSystem)) {}
        std::string Year() const override { return "y"; }
        std::string Month() const override { return "mth"; }
        std::string Day() const override { return "d"; }
        std::string Hour() const override { return "h"; }
        std::string Minute() const override { return "min"; }
        std::string Second() const override { return "s"; }

    private:
        std::shared_ptr<ILockitSystem> lockitSystem; // kept, not consulted
    };

    // 1970-01-01 00:00:00 UTC.
    static constexpr std::chrono::system_clock::time_point EPOCH{};

    // Makes the "timer" object with the timer manager, installs the converter and starts the heartbeat.
    TimeSystem(std::shared_ptr<ILockitSystem> lockitSystem, std::shared_ptr<SecondPassed> secondPassed);
    ~TimeSystem() override;

    // The device's local calendar time minus EPOCH in milliseconds, truncated. It includes the device's
    // offset from UTC, so it is not a UTC timestamp.
    std::int64_t CurrentTimestampMs() const;

protected:
    Engine::Task<> StopImpl() override;

private:
    struct Heart {
        Engine::CancellationTokenSource secondToken;
        std::shared_ptr<SecondPassed> secondPassed;
    };
    static Engine::Task<> Beat(std::weak_ptr<Heart> heart);

    std::shared_ptr<Heart> heart;
};

} // namespace Tarsk::Systems

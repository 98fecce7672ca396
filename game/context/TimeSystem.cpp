/*
 * Runs a detached loop that ticks a signal, and turns the wall clock into a millisecond count. The
 * loop's signal and stop token sit together in a Heart, which the system owns and the loop locks
 * briefly in each round. StopImpl ends the loop through the token, destruction by releasing the
 * Heart.
 */
#include "game/context/TimeSystem.h"

#include "core/timer/Timer.h"
#include "core/timer/TimerManager.h"
#include "engine/app/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Tarsk::Systems {

TimeSystem::TimeSystem(std::shared_ptr<ILockitSystem> lockitSystem, std::shared_ptr<SecondPassed> secondPassed)
    : heart(std::make_shared<Heart>()) {
    heart->secondPassed = std::move(secondPassed);
    Engine::SceneObject::Create("timer")->AddComponent<ZEV::Timer::TimerManager>();
    auto source = std::make_shared<TranslationSource>(std::move(lockitSystem));
    ZEV::Timer::Timer::RegisterTimeToTextConverter(std::make_shared<ZEV::Timer::DefaultTimeToTextConverter>(source));
    Beat(heart).Forget();
}

TimeSystem::~TimeSystem() = default;

Engine::Task<> TimeSystem::Beat(std::weak_ptr<Heart> weak) {
    for (;;) {
        {
            // The strong reference ends with this block, before the wait. Held across it, it would
            // keep the Heart alive after the system is gone.
            std::shared_ptr<Heart> heart = weak.lock();
            if (!heart || heart->secondToken.IsCancellationRequested()) co_return;
        }
        Engine::Task<> wait = Engine::Delay(std::chrono::milliseconds(1000), Engine::DelayType::UnscaledDeltaTime,
                                            Engine::PlayerLoopTiming::Update);
        co_await wait;
        std::shared_ptr<Heart> heart = weak.lock();
        if (!heart) co_return;
        if (heart->secondPassed) heart->secondPassed->Dispatch();
    }
}

Engine::Task<> TimeSystem::StopImpl() {
    // Kept in the coroutine frame so that the token can still be cancelled if the system is
    // destroyed while the base's stop is awaited. Until that stop completes, the heartbeat goes
    // on.
    std::shared_ptr<Heart> keep = heart;
    Engine::Task<> base = System::StopImpl();
    co_await base;
    keep->secondToken.Cancel();
}

std::int64_t TimeSystem::CurrentTimestampMs() const {
    auto sinceEpoch = Engine::WallClock::LocalNow() - EPOCH;
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

} // namespace Tarsk::Systems

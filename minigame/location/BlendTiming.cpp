/*
 * Holds back the first exception caught, in list order, while the loop awaits the remaining tasks;
 * later failures are dropped.
 */
#include "minigame/location/BlendTiming.h"

namespace Tarsk::Systems::BlendTiming {

Engine::Task<> AwaitAll(std::vector<Engine::Task<>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Tarsk::Systems::BlendTiming

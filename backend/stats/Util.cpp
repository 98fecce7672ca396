#include "backend/stats/Util.h"

#include <chrono>

#include "engine/app/WallClock.h"

namespace ZevCommon {

std::int32_t Util::now() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(Engine::WallClock::UtcNow().time_since_epoch()).count();
    return static_cast<std::int32_t>(seconds); // modulo 2^32 past 2038, as C++20 defines the conversion
}

} // namespace ZevCommon

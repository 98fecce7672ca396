#pragma once
// The wire's 64-bit event task counts (completions, limit, streak, streak limit) narrowed to the
// models' 32 bits, held at the 32-bit bounds so a huge count never turns negative.
#include <cstdint>
#include <limits>

namespace Tarsk::Systems {

struct EventCount {
    static constexpr std::int32_t Narrow(std::int64_t count) {
        if (count > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
        if (count < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(count);
    }
};

} // namespace Tarsk::Systems

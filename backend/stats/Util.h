#pragma once
// Unix time for the statistics clients.
#include <cstdint>

namespace ZevCommon {

class Util {
public:
    // Whole seconds from 1970-01-01 00:00 UTC to now on the engine's wall clock, truncated, as a signed
    // 32-bit int (it wraps in January 2038, as the stored registration time does).
    static std::int32_t now();
};

} // namespace ZevCommon

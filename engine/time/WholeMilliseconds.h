#pragma once
// Seconds from settings or content as the whole milliseconds of a wait.
#include <limits>

namespace Engine {

// Cut toward zero; NaN and negatives wait 0, a wait past int's range is held at its top (a float cast
// to an integer it does not fit has no defined result).
constexpr int WholeMilliseconds(float seconds) {
    const double milliseconds = static_cast<double>(seconds) * 1000.0;
    if (!(milliseconds > 0)) return 0;
    if (milliseconds >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(milliseconds);
}

} // namespace Engine

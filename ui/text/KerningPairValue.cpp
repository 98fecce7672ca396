/*
 * Holds the scale shared by all kerning values and the float-to-integer conversion behind their
 * setters.
 */
#include "ui/text/KerningPairValue.h"

#include <cmath>
#include <limits>

namespace ZEV::Common {

// An advance of -50 font units becomes 0.064 x -50 = -3.2.
float KerningPairValue::scale = 0.064f;

std::int32_t KerningPairValue::Truncate(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<std::int32_t>;
    // A double holds both 32-bit limits exactly, which a float does not, so the comparisons are
    // exact; -2.7 becomes -2.
    double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(Limits::min())) return Limits::min();
    if (truncated >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<std::int32_t>(truncated);
}

} // namespace ZEV::Common

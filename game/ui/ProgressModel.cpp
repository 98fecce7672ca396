/*
 * Maps a value to its fraction of a range, with a guard for ranges too narrow to divide by.
 */
#include "game/ui/ProgressModel.h"

#include <cmath>

namespace ZEV::MVVM {

float ProgressModel::Of(float value, float minValue, float maxValue) {
    const float range = maxValue - minValue;
    // The negated test also catches a NaN range, which would fail a plain "less than" check.
    if (!(std::fabs(range) > 0.001f)) return 0;
    return (value - minValue) / range;
}

} // namespace ZEV::MVVM

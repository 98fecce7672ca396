/*
 * Maps modifier and slider linearly onto each other through a fraction clamped to 0 to 1.
 */
#include "game/player/SensitivityScale.h"

#include <algorithm>

namespace Tarsk::Model::SensitivityScale {

namespace {
constexpr float SliderSpan = SliderMax - SliderMin;
} // namespace

float GetSensitivity(float modifier) { return SliderMin + SliderSpan * std::clamp(modifier - ModifierMin, 0.0f, 1.0f); }

float GetSensitivityModifier(float sensitivity) {
    // 2.5 gives 7.5 / 10 = 0.75, so a modifier of 1.25.
    return std::clamp((sensitivity - SliderMin) / SliderSpan, 0.0f, 1.0f) + ModifierMin;
}

} // namespace Tarsk::Model::SensitivityScale

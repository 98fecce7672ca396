#include "minigame/flow/HuntRandom.h"

#include <numbers>

namespace Tarsk::Systems {

float HuntRandom::Angle() {
    constexpr double twoPi = 2 * std::numbers::pi;
    // NextDouble is below 1, so the angle stays below 2π even after narrowing to float.
    const float angle = static_cast<float>(random.NextDouble() * twoPi);
    return angle < static_cast<float>(twoPi) ? angle : 0.0f;
}

} // namespace Tarsk::Systems

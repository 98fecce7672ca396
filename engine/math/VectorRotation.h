#pragma once
// Rotate-towards for vectors: turning a direction towards another by a bounded angle.
#include "engine/math/Vector3.h"

namespace Engine {

// Turns `current` towards `target` by at most maxRadiansDelta in the plane of the two, and moves its
// length towards the target's by at most maxMagnitudeDelta. Opposite vectors turn about a
// perpendicular axis; a (near) zero vector moves towards the target instead of turning.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta, float maxMagnitudeDelta);

} // namespace Engine

/*
 * Turns one vector towards another by a limited angle while changing its length by a limited
 * amount. Direction and length are worked out separately and multiplied together at the end.
 */
#include "engine/math/VectorRotation.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float currentLength = current.magnitude();
    const float targetLength = target.magnitude();
    // A near-zero vector has no usable direction, so only a straight-line step is made.
    if (currentLength < 1e-6f || targetLength < 1e-6f) return Vector3::MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float dot = Mathf::Clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    // Length steps towards the target without passing it: 2 towards 5 with a delta of 1 gives 3.
    const float length = targetLength > currentLength ? Mathf::Min(targetLength, currentLength + maxMagnitudeDelta)
                                                      : Mathf::Max(targetLength, currentLength - maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) return to * length;
    // The unit vector perpendicular to `from` in the plane of the two (any perpendicular when opposite).
    Vector3 side = to - from * dot;
    // Crossing with an axis almost parallel to from would give nearly zero, so up() replaces
    // right() when from lies close to the x axis.
    if (side.sqrMagnitude() < 1e-12f) side = Vector3::Cross(from, Mathf::Abs(from.x) < 0.9f ? Vector3::right() : Vector3::up());
    side = side.normalized();
    // from and side are perpendicular unit vectors, so this combination has unit length and lies
    // maxRadiansDelta away from from.
    return (from * std::cos(maxRadiansDelta) + side * std::sin(maxRadiansDelta)) * length;
}

} // namespace Engine

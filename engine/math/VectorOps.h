/*
 * Computes lengths, steps, angles, projections and reflections for any vector type with
 * sqrMagnitude, a static Dot, the usual operators and a default value of zero. The functions keep
 * no state, and each handles near-zero lengths itself where it divides.
 */
#pragma once
// Internal: the operations Vector2, Vector3 and Vector4 share, written once over the vector type.
#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine::VectorOps {

template <typename V>
V Normalized(const V& v) {
    const float mag = std::sqrt(v.sqrMagnitude());
    return mag > 1e-5f ? v / mag : V{};
}

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V diff = target - current;
    const float sqrDistance = diff.sqrMagnitude();
    // Equal points return here, which also keeps the division below from being 0 / 0. A negative
    // delta skips the second test and moves away from target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + diff / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN, hence the clamp.
    return std::acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <typename V>
V ClampMagnitude(const V& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag <= maxLength * maxLength) return vector;
    // (3, 4) with maxLength 2.5 has squared length 25 > 6.25 and becomes (1.5, 2).
    return vector / std::sqrt(sqrMag) * maxLength;
}

template <typename V>
V Project(const V& vector, const V& onNormal) {
    const float sqrMag = V::Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return V{};
    // Dividing by the squared length means onNormal need not be a unit vector.
    return onNormal * (V::Dot(vector, onNormal) / sqrMag);
}

template <typename V>
V Reflect(const V& inDirection, const V& inNormal) {
    // (1, -1) on normal (0, 1): the dot is -1, so 2 * (0, 1) is added, giving (1, 1).
    return -2.0f * V::Dot(inNormal, inDirection) * inNormal + inDirection;
}

} // namespace Engine::VectorOps

/*
 * Implements the Vector2 operations that need a square root, clamping or an exception.
 * Length-based work goes to the VectorOps templates, so the thresholds for near-zero vectors match
 * those of the larger vector types.
 */
#include "engine/math/Vector2.h"

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

#include <cmath>

namespace Engine {

// Returns a reference to the component, so v[0] = 3 writes x; an index other than 0 or 1 throws.
float& Vector2::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentOutOfRangeException("Invalid Vector2 index!");
    }
}

// Reading never writes, so the const form can share the switch.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

// A vector of length 1e-5 or less gives zero instead of a division by almost nothing.
Vector2 Vector2::normalized() const { return VectorOps::Normalized(*this); }

void Vector2::Normalize() { *this = VectorOps::Normalized(*this); }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    // With t clamped to 0..1 the result stays between a and b; t = 1.5 gives b.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

float Vector2::Angle(const Vector2& from, const Vector2& to) { return VectorOps::Angle(from, to); }

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2-D cross product supplies the sign: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
    // giving +90 degrees.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    return VectorOps::ClampMagnitude(vector, maxLength);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    return VectorOps::Reflect(inDirection, inNormal);
}

} // namespace Engine

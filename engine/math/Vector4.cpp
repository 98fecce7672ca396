/*
 * Implements the Vector4 operations that need a square root, clamping or an exception. All four
 * components are treated alike, so w counts towards lengths, distances and projections.
 * Normalising, stepping and projecting go through the shared VectorOps templates.
 */
#include "engine/math/Vector4.h"

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

#include <cmath>

namespace Engine {

// Indices 0 to 3 map to x, y, z, w, and the reference allows writing; other values throw.
float& Vector4::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentOutOfRangeException("Invalid Vector4 index!");
    }
}

// Reading never writes, so the const form can share the switch.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

// Divides by the four-component length, so a non-zero w also shrinks x, y and z.
Vector4 Vector4::normalized() const { return VectorOps::Normalized(*this); }

void Vector4::Normalize() { *this = VectorOps::Normalized(*this); }

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    // Lands exactly on target once it is within maxDistanceDelta, so repeated calls do not
    // overshoot.
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

// A b whose squared length is below Mathf::Epsilon gives the zero vector.
Vector4 Vector4::Project(const Vector4& a, const Vector4& b) { return VectorOps::Project(a, b); }

} // namespace Engine

/*
 * Implements the Vector3 operations that are not inline in the header, mostly by handing them to
 * the VectorOps templates shared with the other vector types. Interpolation and plane projection
 * are built from this type's own functions.
 */
#include "engine/math/Vector3.h"

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

#include <cmath>

namespace Engine {

// Kept out of line so that the header can throw without including the exception types.
void Vector3::ThrowIndexOutOfRange() { throw ArgumentOutOfRangeException("Invalid Vector3 index!"); }

Vector3 Vector3::normalized() const { return VectorOps::Normalized(*this); }

void Vector3::Normalize() { *this = VectorOps::Normalized(*this); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    // Clamping t pins the result to the segment from a to b; call LerpUnclamped to go beyond it.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) { return VectorOps::Angle(from, to); }

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    return VectorOps::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    return VectorOps::Project(vector, onNormal);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // Removing the part along the normal leaves the part in the plane: (1, 2, 3) with normal (0,
    // 1, 0) gives (1, 0, 3). A near-zero normal projects to zero, so the vector comes back
    // unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return VectorOps::Reflect(inDirection, inNormal);
}

} // namespace Engine

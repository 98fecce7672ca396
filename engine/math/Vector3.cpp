#include "engine/math/Vector3.h"

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

#include <cmath>

namespace Engine {

void Vector3::ThrowIndexOutOfRange() { throw ArgumentOutOfRangeException("Invalid Vector3 index!"); }

Vector3 Vector3::normalized() const { return VectorOps::Normalized(*this); }

void Vector3::Normalize() { *this = VectorOps::Normalized(*this); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.magnitude();
    const float targetLength = target.magnitude();
    if (currentLength < 1e-6f || targetLength < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float dot = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    float length = currentLength;
    if (targetLength > currentLength) length = Mathf::Min(targetLength, currentLength + maxMagnitudeDelta);
    else length = Mathf::Max(targetLength, currentLength - maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) return to * length;
    // The unit vector perpendicular to `from` in the plane of the two (any perpendicular when opposite).
    Vector3 side = to - from * dot;
    if (side.sqrMagnitude() < 1e-12f) {
        side = Cross(from, Mathf::Abs(from.x) < 0.9f ? right() : up());
    }
    side = side.normalized();
    return (from * std::cos(maxRadiansDelta) + side * std::sin(maxRadiansDelta)) * length;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) { return VectorOps::Angle(from, to); }

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    return VectorOps::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    return VectorOps::Project(vector, onNormal);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return VectorOps::Reflect(inDirection, inNormal);
}

} // namespace Engine

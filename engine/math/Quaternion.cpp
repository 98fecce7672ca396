/*
 * Converts rotations between quaternions, Euler angles, axis and angle, and look directions, and
 * interpolates between them. Euler, axis, basis and slerp work runs in a double-precision helper
 * type and narrows to float at the end, whereas Lerp, Angle and the public Normalize stay in
 * float. LookRotation chooses between a basis conversion and a shortest-turn fallback.
 * RotateTowards measures the gap with Angle and then steps with SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;

// Quaternion arithmetic in double: Euler conversions and slerp keep their precision that way.
struct Q {
    double x, y, z, w;

    // The right-hand factor applies first, term for term like the float operator in the header;
    // the two must stay in agreement.
    Q operator*(const Q& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Quaternion ToFloat() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
    }
};

Q Widen(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

Q Normalized(const Q& q) {
    const double mag = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A length this small has no usable direction, so the identity is returned instead of dividing
    // by it.
    if (mag < 1e-30) return {0, 0, 0, 1};
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// Expects a unit axis. Quaternions store the half angle, so 180 degrees about y gives (0, 1, 0,
// 0).
Q AxisRotation(double angleDegrees, double ax, double ay, double az) {
    const double half = angleDegrees * kDeg2Rad * 0.5;
    const double s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// Degrees to [0, 360), never -0 and never 360 after rounding to float.
float WrapDegrees(double radians) {
    // fmod keeps the sign of its input, so -90 needs the added turn to become 270. A tiny negative
    // angle plus 360 can round up to 360 as a float, which the later test folds to 0.
    double degrees = std::fmod(radians / kDeg2Rad, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    float result = static_cast<float>(degrees);
    if (result >= 360.0f) result = 0.0f;
    // Adding positive zero turns -0 into 0 and leaves other values unchanged.
    return result + 0.0f;
}

// The rotation whose columns are the given orthonormal basis.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const double m00 = right.x, m01 = up.x, m02 = forward.x;
    const double m10 = right.y, m11 = up.y, m12 = forward.y;
    const double m20 = right.z, m21 = up.z, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    Q q{};
    // Each branch derives one component from the diagonal, with s four times that component, and
    // divides the rest by s. Choosing a large component keeps s well away from zero. The identity
    // has trace 3, so s is 4 and w is 1; a half turn about x has trace -1 and takes the next
    // branch with x = 1.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return Normalized(q).ToFloat();
}

// Shortest turn of the forward axis onto a unit direction.
Quaternion ForwardOnto(const Vector3& direction) {
    // The direction has unit length, so its z is the cosine of the angle to forward.
    const double d = direction.z;
    if (d < -0.999999) return {0, 1, 0, 0}; // opposite: half a turn about up
    // The cross product of forward and direction with 1 + cosine as w normalises to the half-angle
    // rotation. Straight up gives (-1, 0, 0, 1) before scaling, a -90 degree pitch. Near the
    // opposite direction all four terms vanish, hence the earlier return.
    return Normalized({-direction.y, direction.x, 0.0, 1.0 + d}).ToFloat();
}

} // namespace

Vector3 Quaternion::eulerAngles() const {
    // The matrix formulas below hold only for unit quaternions.
    const Q q = Normalized(Widen(*this));
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    // The matrix of yaw * pitch * roll has m12 = -sin(pitch), m02/m22 = tan(yaw), m10/m11 = tan(roll).
    const double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    // atan2 stays accurate near +-90 degrees and, unlike asin, tolerates an m12 that rounding has
    // pushed slightly past 1.
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > 1e-7) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, m02 and m22 vanish and yaw and roll turn about the same
        // line, so the whole turn is read as yaw from elements that remain usable.
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

void Quaternion::SetEulerAngles(const Vector3& angles) { *this = Euler(angles); }

Quaternion Quaternion::normalized() const { return Normalize(*this); }

void Quaternion::Normalize() { *this = Normalize(*this); }

Quaternion Quaternion::Euler(float x, float y, float z) {
    const Q yaw = AxisRotation(y, 0, 1, 0);
    const Q pitch = AxisRotation(x, 1, 0, 0);
    const Q roll = AxisRotation(z, 0, 0, 1);
    // eulerAngles decomposes exactly this product, so the order must change in both places or in
    // neither.
    return (yaw * pitch * roll).ToFloat();
}

Quaternion Quaternion::Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    return AxisRotation(angle, n.x, n.y, n.z).ToFloat();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 right = Vector3::Cross(upwards, f);
    // As f is a unit vector, the squared cross product is the squared length of upwards times the
    // squared sine between them. Comparing against that length makes the parallel test independent
    // of how long upwards is.
    if (right.sqrMagnitude() <= 1e-12f * upwards.sqrMagnitude() || upwards.sqrMagnitude() == 0.0f)
        return ForwardOnto(f);
    right = right / right.magnitude();
    // The up axis is rebuilt from f and right, so upwards need not be perpendicular to forward.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Q qa = Widen(a);
    Q qb = Widen(b);
    double dot = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    // q and -q are the same rotation, so flipping one endpoint selects the shorter arc.
    if (dot < 0.0) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        dot = -dot;
    }
    double wa = 1.0 - t;
    double wb = t;
    // For nearly equal rotations sinTheta approaches zero, so the linear weights are kept and the
    // final normalisation restores unit length. With theta at 90 degrees and t = 0.5, both weights
    // are about 0.707.
    if (dot < 0.9999) {
        const double theta = std::acos(std::min(dot, 1.0));
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalized(
               {qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb, qa.w * wa + qb.w * wb})
        .ToFloat();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // The sign goes into b's weight, which has the same effect as negating b for the shorter arc.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also prevents a division by zero in the next step.
    if (angle == 0.0f) return to;
    // Rotations 90 degrees apart with a limit of 30 give t = 1/3. Only the upper end is capped, so
    // a negative limit turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Ignoring the dot's sign makes q and -q zero degrees apart, and the cap keeps acos in its
    // domain. Gaps below roughly 0.16 degrees report 0, which makes RotateTowards finish on its
    // target.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so this catches just a computed length of 0,
    // including components so small that their squares underflow.
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

} // namespace Engine


#pragma once
// Rotation quaternion. Euler angles are degrees applied Z first, then X, then Y (roll, pitch, yaw);
// a positive yaw turns forward towards right (left-handed, y up).
// Choices: default construction gives the identity (a zero quaternion is no rotation); == is true when
// the dot product exceeds 1 - 1e-6, so q and -q, the same rotation, still compare unequal.
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Each angle in [0, 360). At pitch +-90 the roll folds into the yaw and z is 0.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& angles);
    Quaternion normalized() const;
    void Normalize();

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles);
    // An axis of zero length gives the identity.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Rotation whose forward is `forward` and whose up lies in the plane of forward and `upwards`. A zero
    // forward gives the identity; an up parallel to forward gives the shortest turn of forward onto it.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& rotation) {
        const float norm = Dot(rotation, rotation);
        if (norm == 0.0f) return identity();
        return {-rotation.x / norm, -rotation.y / norm, -rotation.z / norm, rotation.w / norm};
    }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // A quaternion of (near) zero length gives the identity.
    static Quaternion Normalize(const Quaternion& q);

    // The right-hand factor applies first.
    friend constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    friend constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
        // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
        const Vector3 u{rotation.x, rotation.y, rotation.z};
        const Vector3 t = 2.0f * Vector3::Cross(u, point);
        return point + rotation.w * t + Vector3::Cross(u, t);
    }
    Quaternion& operator*=(const Quaternion& rhs) { return *this = *this * rhs; }
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 1.0f - 1e-6f;
    }
    friend constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

} // namespace Engine

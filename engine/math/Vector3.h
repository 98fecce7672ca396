/*
 * Holds three floats by value, with arithmetic, products and component access inline. It converts
 * implicitly to and from Vector2, so either type can be passed where the other is expected.
 * Operations with thresholds or clamping are declared here and defined out of line, where they use
 * the templates shared by the vector types; those rely on sqrMagnitude, Dot and the operators
 * below.
 */
#pragma once
// Three-component float vector, left-handed with y up and z forward. == is approximate: the squared
// distance of the difference below 1e-10.
#include <cmath>

#include "engine/math/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // z keeps its default of 0.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {} // implicit, as engines convert
    // Because this is implicit, passing a Vector3 to a function that takes Vector2 loses z without
    // a cast at the call.
    constexpr operator Vector2() const { return {x, y}; }  // implicit, drops z

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // ArgumentOutOfRangeException outside 0..2. Reading never writes, so the const form shares the switch.
    float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }
    float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        // The helper is [[noreturn]], so this path needs no return value.
        default: ThrowIndexOutOfRange();
        }
    }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Prefer this over magnitude() when only comparing lengths; the other side must be squared as
    // well.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;
    void Normalize();
    void Scale(const Vector3& scale) { x *= scale.x; y *= scale.y; z *= scale.z; }

    // Returns a normalised copy, unlike the member Normalize(), which overwrites the vector.
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The result is perpendicular to both inputs, and swapping them negates it. right() x up() is
    // (0, 0, 1 * 1 - 0 * 0), which is forward(). Parallel inputs give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // t is not limited: 0 gives a, 1 gives b up to rounding, and -1 lands as far before a as b
    // lies after it.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Per component a < b ? a : b (and a > b ? a : b), as Mathf::Min and Max.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        // A comparison with NaN is false, so b's component is taken whenever either one is NaN.
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Unsigned angle in degrees, 0 when either vector is (near) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    // Gives the part of vector along onNormal, which need not have unit length.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Expects inNormal at unit length; it is not normalised here, and another length scales the
    // reflected part.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    // There is no component-wise * for two Vector3 values here as there is for Vector2; Scale does
    // that.
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Compares the squared distance with 1e-10, so (0, 0, 0) equals (0.000001, 0, 0) but not
    // (0.0001, 0, 0). Use the components directly where an exact match matters.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        return (a - b).sqrMagnitude() < 1e-10f;
    }
    friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

private:
    [[noreturn]] static void ThrowIndexOutOfRange();
};

} // namespace Engine

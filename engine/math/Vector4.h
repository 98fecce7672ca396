/*
 * Holds four floats by value, with inline arithmetic and implicit conversions from the smaller
 * vectors and back to Vector3. Widening fills the absent components with 0, and narrowing discards
 * w. The functions declared without a body here share their logic with Vector2 and Vector3 through
 * templates that use sqrMagnitude, Dot and the operators.
 */
#pragma once
// Four-component float vector. == is approximate: the squared distance of the difference below 1e-10.
#include "engine/math/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // A point that needs w = 1 for a matrix must set it explicitly, as this conversion leaves it
    // 0.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {} // implicit, w = 0
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // implicit, z = w = 0
    // Does not divide by w: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr operator Vector3() const { return {x, y, z}; }        // implicit, drops w

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    float operator[](int index) const;
    float& operator[](int index);

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const;
    void Normalize();
    // Works in place, whereas the static Scale returns the product and leaves its inputs alone.
    void Scale(const Vector4& scale) { x *= scale.x; y *= scale.y; z *= scale.z; w *= scale.w; }

    // Includes the w product, so two vectors made from Vector3 give the same result as
    // Vector3::Dot, their w being 0.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // w is interpolated like the rest, and t outside 0..1 extrapolates.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
    static Vector4 Project(const Vector4& a, const Vector4& b);

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, const Vector4& a) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator/(const Vector4& a, float d) {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
    // Built on the binary operator, so the two forms cannot drift apart.
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // A difference in w alone is enough to make two vectors unequal: (1, 2, 3, 0) and (1, 2, 3, 1)
    // have squared distance 1.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return (a - b).sqrMagnitude() < 1e-10f;
    }
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

} // namespace Engine

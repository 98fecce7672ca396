#pragma once
// 4x4 float matrix acting on column vectors: m(row, col), and a * b applies b first. Projections follow
// the OpenGL clip-space convention (depth -1..1, camera looking down -z), as engines' matrix helpers do.
// Default construction gives the identity.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    // Stored column by column.
    float m00 = 1, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 1, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 1, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 1;

    constexpr Matrix4x4() = default;
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();

    // ArgumentOutOfRangeException outside 0..3.
    float operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }
    float& operator()(int row, int column);

    // A singular matrix has no inverse and gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Scale(const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

    // Full projective transform, dividing by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform: rotation, scale and translation, no projection.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);

private:
    [[noreturn]] static void ThrowIndexOutOfRange();
};

namespace detail {
inline constexpr float Matrix4x4::*kMatrixElements[4][4] = {
    {&Matrix4x4::m00, &Matrix4x4::m01, &Matrix4x4::m02, &Matrix4x4::m03},
    {&Matrix4x4::m10, &Matrix4x4::m11, &Matrix4x4::m12, &Matrix4x4::m13},
    {&Matrix4x4::m20, &Matrix4x4::m21, &Matrix4x4::m22, &Matrix4x4::m23},
    {&Matrix4x4::m30, &Matrix4x4::m31, &Matrix4x4::m32, &Matrix4x4::m33},
};
} // namespace detail

inline float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) ThrowIndexOutOfRange();
    return this->*detail::kMatrixElements[row][column];
}

} // namespace Engine

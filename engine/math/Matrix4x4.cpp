/*
 * Builds, inverts, multiplies and applies 4x4 float matrices. The factories fill in elements on
 * top of the identity or the zero matrix, except TRS, which assembles columns from rotated axes
 * and also serves Rotate. Inverse and transpose use the checked (row, column) accessor, while the
 * matrix product copies raw storage and so depends on the fields being declared column by column.
 * The point transforms are layered: MultiplyPoint adds the divide to MultiplyPoint3x4, which adds
 * the translation to MultiplyVector.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <cstring>

namespace Engine {

// Must not return: the element accessor relies on it to stop before a bad row or column indexes
// the member table.
void Matrix4x4::ThrowIndexOutOfRange() { throw ArgumentOutOfRangeException("Invalid matrix index!"); }

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
    : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w), m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w), m02(c2.x),
      m12(c2.y), m22(c2.z), m32(c2.w), m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

// Spelled out because default construction gives the identity.
Matrix4x4 Matrix4x4::zero() { return {Vector4::zero(), Vector4::zero(), Vector4::zero(), Vector4::zero()}; }

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double; the 2x2 minors of the top and bottom row pairs are shared.
    double a[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) a[r][c] = (*this)(r, c);
    // The s values are minors of rows 0 and 1, the c values of rows 2 and 3. Indices that add up
    // to 5 cover complementary columns: s0 uses columns 0 and 1, c5 uses 2 and 3.
    const double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    const double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    const double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    const double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    const double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    const double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    const double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    const double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exactly zero or non-finite determinant counts as singular; a nearly singular matrix
    // is still inverted and can yield very large elements.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    const double inv = 1.0 / det;
    // This is the adjugate, already transposed: b[r][c] is the cofactor of a[c][r], so only the
    // division by the determinant remains.
    const double b[4][4] = {
        {(a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3), (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3),
         (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3), (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3)},
        {(-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1), (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1),
         (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1), (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1)},
        {(a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0), (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0),
         (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0), (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0)},
        {(-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0), (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0),
         (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0), (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0)},
    };
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result(r, c) = static_cast<float>(b[r][c] * inv);
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result(r, c) = (*this)(c, r);
    return result;
}

// Acts on a point as scale, then rotation, then translation: with no rotation, scale 2 and
// position x 5, a point at x 1 lands at 7.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The columns are the rotated axes, each scaled.
    const Vector3 right = rotation * Vector3::right() * scale.x;
    const Vector3 up = rotation * Vector3::up() * scale.y;
    const Vector3 forward = rotation * Vector3::forward() * scale.z;
    return {Vector4(right), Vector4(up), Vector4(forward), Vector4(position.x, position.y, position.z, 1)};
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 m;
    m.m00 = scale.x;
    m.m11 = scale.y;
    m.m22 = scale.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& translation) {
    Matrix4x4 m;
    m.m03 = translation.x;
    m.m13 = translation.y;
    m.m23 = translation.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero(), rotation, Vector3::one());
}

// Maps each pair of planes to -1 and 1. For left 0 and right 800, m00 is 0.0025 and m03 is -1, so
// x = 400 lands at 0. The two planes of a pair must differ, as their distance is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // Half the angle is used because the view spreads equally above and below the axis; 90 degrees
    // gives a cotangent of 1.
    const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m = zero();
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    // Makes w equal to -z, the distance in front of the camera; this needs m33 to be 0, hence the
    // zero start. With near 1 and far 3, z = -1 gives depth -1 and z = -3 gives 3 / 3 = 1.
    m.m32 = -1.0f;
    return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    // For a Perspective matrix w is 0 at z = 0, where the projection is undefined; callers keep
    // points off that plane.
    const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    return MultiplyPoint3x4(p) / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return MultiplyVector(p) + Vector3(m03, m13, m23);
}

// Leaves out the fourth column, so directions are unaffected by translation.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    // Column by column as stored; each element summed from 0 in k order, as the row-times-column
    // definition reads.
    static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));
    // Element (r, c) sits at c * 4 + r, so m03 is index 12. Working on copies gives plain array
    // access to separate members, which the size check above backs by ruling out padding.
    float a[16], b[16], out[16];
    std::memcpy(a, &lhs, sizeof a);
    std::memcpy(b, &rhs, sizeof b);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out[c * 4 + r] = 0.0f + a[r] * b[c * 4] + a[4 + r] * b[c * 4 + 1] + a[8 + r] * b[c * 4 + 2] +
                             a[12 + r] * b[c * 4 + 3];
    Matrix4x4 result;
    std::memcpy(&result, out, sizeof out);
    return result;
}

// A w of 1 picks up the translation and 0 drops it. The result is not divided by its w.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

} // namespace Engine

/*
 * Prints math values as plain components when a gtest check fails, and supplies two predicates
 * that explain their own failures. gtest finds PrintTo by argument-dependent lookup, so the
 * overloads sit in the Engine namespace. The predicates return an AssertionResult for use inside
 * EXPECT_TRUE, which then shows their message.
 */
#pragma once
// Printers and tolerance checks for the math value types in test failures.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Engine {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-4f) {
    // The tolerance bounds the length of the difference, not each component. A NaN distance makes
    // the comparison false and so reports failure.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation, whichever sign the quaternion carries.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b,
                                               float toleranceDegrees = 0.01f) {
    const float angle = Quaternion::Angle(a, b);
    // Inclusive, in degrees; a NaN angle lands in the failure branch too.
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

} // namespace Engine

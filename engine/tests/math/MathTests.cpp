/*
 * Pins the numeric conventions of the math types: rounding, clamping, handedness, rotation order,
 * edge inclusion and the results for degenerate input. Most tests are tables of hand-worked cases
 * run through one loop, with the input streamed into many of the failure messages. Scalars are
 * compared exactly or to a stated tolerance, while EXPECT_EQ on vectors and quaternions goes
 * through their own approximate operator==. Rotations are compared by angle where the sign of the
 * quaternion must not matter. The tests share no mutable state and can run in any order.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/tests/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// NaN compares unequal even to itself, so results expected to be NaN are checked with std::isnan,
// not EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundsHalvesToEven) {
    struct Case { float in; float out; };
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The -0.5 case accepts either
    // zero, since -0.0f == 0.0f. 1e9 is exact as a float and still fits an int.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2}, {-0.5f, 0},
                          {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {-1.4f, -1}, {1e9f, 1e9f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
    // No undefined float-to-int conversion for values an int cannot hold.
    EXPECT_EQ(Mathf::RoundToInt(kNaN), INT_MIN);
    // 3e9 is above INT_MAX (2147483647), yet the result is INT_MIN: overflow in either direction
    // and NaN share one marker value.
    EXPECT_EQ(Mathf::FloorToInt(3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(-Mathf::Infinity), INT_MIN);
}

TEST(Mathf, ScalarHelpersFollowEngineConventions) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Abs(-7), 7);
    // The positive counterpart of INT_MIN does not fit an int, so this one result of Abs stays
    // negative.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN); // no overflow
    EXPECT_EQ(Mathf::Clamp(5.0f, 1.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-4, 0, 10), 0);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // Both ends are equal, so the fraction would divide by zero; the agreed answer is 0. The next
    // case is ordinary: (5 - 2) / (6 - 2) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 6, 5), 0.75f);
    // The short way from 350 to 10 is +20, and half of it gives 350 + 10 = 360. The result is not
    // wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 3), 1.0f);
    // Repeat counts up from the multiple of the length below the value, so -1 lies 2 above -3. A
    // plain fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
    // The value runs up to 2 and back down over a period of 4, so 3.5 is 1.5 past the peak and
    // gives 2 - 1.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);

    // a < b ? a : b and a > b ? a : b: a NaN first gives the other value, a NaN second gives NaN.
    EXPECT_EQ(Mathf::Min(kNaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(Mathf::Min(1.0f, kNaN)));
    EXPECT_EQ(Mathf::Max(kNaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(Mathf::Max(1.0f, kNaN)));
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    // An empty list gives 0 instead of reading a first element that is not there.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);

    // The tolerance grows with the operands: a gap of 0.5 passes at one million, while 0.0001
    // fails at one. Near zero a tiny floor remains, wide enough for Epsilon but not for 1e-30.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of Epsilon underflows to zero, so it is the smallest positive value and not the spacing
    // of floats around 1.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case { int value; bool is; int next; int closest; };
    // Ties go up: 3 is midway between 2 and 4 and gives 4, 6 gives 8, but 5 is nearer to 4. Zero
    // and negative input give 0. 1 << 30 is the largest power of two an int holds.
    const Case cases[] = {{0, false, 0, 0},       {1, true, 1, 1},
                          {2, true, 2, 2},        {3, false, 4, 4},
                          {5, false, 8, 4},       {6, false, 8, 8},
                          {100, false, 128, 128}, {1024, true, 1024, 1024},
                          {-4, false, 0, 0},      {1 << 30, true, 1 << 30, 1 << 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.is) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case { float from; float to; float smoothTime; float maxSpeed; };
    const Case cases[] = {
        {0, 10, 0.3f, Mathf::Infinity}, {5, -3, 1.0f, Mathf::Infinity}, {0, 100, 0.2f, 20.0f}};
    const float dt = 1.0f / 60.0f;
    for (const Case& c : cases) {
        float value = c.from;
        // SmoothDamp updates the velocity in place and reads it back on the next frame, so it is
        // declared outside the frame loop.
        float velocity = 0;
        // Multiplying by the direction lets the same inequalities serve rising and falling cases:
        // going from 5 to -3, a step of -0.1 counts as +0.1 of progress.
        const float direction = c.to > c.from ? 1.0f : -1.0f;
        // Twenty simulated seconds. The capped case needs at least five of them, covering 100
        // units at 20 per second.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, dt);
            ASSERT_GE((next - value) * direction, 0.0f) << "moved backwards at frame " << frame;
            ASSERT_LE((next - c.to) * direction, 0.0f) << "overshot at frame " << frame;
            // At a cap of 20 a frame may move about 0.333; the extra terms absorb float rounding.
            // With an infinite cap the limit is infinite and the check passes trivially.
            ASSERT_LE(std::fabs(next - value), c.maxSpeed * dt * 1.0001f + 1e-6f)
                << "too fast at frame " << frame;
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
    }
}

TEST(Mathf, SmoothDampPausedAtTargetKeepsVelocityFinite) {
    float velocity = 0;
    // With a frame time of zero, distance over time is 0 / 0. A NaN stored in the velocity would
    // spoil later frames, which is why a normal step follows.
    EXPECT_EQ(Mathf::SmoothDamp(4, 4, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 0.0f);
    EXPECT_EQ(Mathf::SmoothDamp(4, 4, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f), 4.0f);
}

TEST(Mathf, PerlinNoiseIsSmoothBoundedAndRepeatable) {
    // Started at the opposite ends of the range, so samples pull them apart.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // Fractional steps sample many positions inside the noise cells. x runs from -50 to
            // about 23.6 and y from -20 to about 37.7, so negative coordinates are covered.
            const float x = -50.0f + i * 0.37f;
            const float y = -20.0f + j * 0.29f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            // A step of 0.001 may change the result by less than 0.01, which catches jumps at cell
            // borders.
            ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f) << x << "," << y;
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    // A constant function would pass the bounds, repeat and smoothness checks; these two require
    // real variation.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    // Whole-number coordinates are lattice points, where gradient noise is zero and maps to the
    // middle of the range. NaN input gives the same neutral 0.5.
    EXPECT_EQ(Mathf::PerlinNoise(3, -7), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(kNaN, 1), 0.5f);
    // 1e10 is beyond the range of int, so finding its cell must not rely on a plain cast. Just the
    // output range is checked.
    const float far = Mathf::PerlinNoise(1e10f, 2.5f);
    EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
}

TEST(Vector, EqualityIsSquaredDistanceBelow1em10) {
    // 9e-6 squared is 8.1e-11, below the limit, and 1.1e-5 squared is 1.21e-10, above it. The
    // limit is absolute, so it does not loosen for long vectors.
    EXPECT_EQ(Vector2(0, 0), Vector2(9e-6f, 0));
    EXPECT_NE(Vector2(0, 0), Vector2(1.1e-5f, 0));
    EXPECT_EQ(Vector2(1, 1), Vector2(1 + 5e-6f, 1 - 5e-6f));
    EXPECT_NE(Vector2(1, 1), Vector2(1, 1.0001f));
    // The components add up: three times 2.5e-11 is 7.5e-11, still equal.
    EXPECT_EQ(Vector3(0, 0, 0), Vector3(5e-6f, 5e-6f, 5e-6f));
    EXPECT_NE(Vector3(0, 0, 0), Vector3(0, 0, 1.1e-5f));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4 + 5e-6f));
}

TEST(Vector, GeometryHelpers) {
    // Left-handed: right x up = forward.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3(1, 1, 0)), 45.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of coming from a
    // division by zero length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    // Vectors this short normalise to zero, so callers cannot assume that normalized() has length
    // 1.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    // The length of the target does not matter: projecting on (0, 5, 0) keeps y = 3 unscaled. A
    // zero target gives zero.
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up()), Vector3(2, 0, 4));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
    // Length 50 is scaled down to 5, a factor of 0.1. The shorter vector in the next check is left
    // as it is, not stretched.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 4), Vector3(4, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 4), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);

    Vector3 v(1, 2, 3);
    v[2] = 7;
    EXPECT_EQ(v[2], 7.0f);
    EXPECT_THROW(v[3], ArgumentOutOfRangeException);
    // The narrowing to Vector2 is implicit, so z can be lost without a cast; converting back fills
    // z with 0.
    const Vector2 flat = v; // drops z
    EXPECT_EQ(flat, Vector2(1, 2));
    EXPECT_EQ(Vector3(flat), Vector3(1, 2, 0));
}

// Euler angles apply Z, then X, then Y, in degrees, and come back in [0, 360).
TEST(Quaternion, EulerRoundTrip) {
    struct Case { Vector3 in; Vector3 expected; };
    // Each pitch lies within 90 degrees of zero, modulo full turns (359 counts as -1), so the same
    // triple comes back and not another triple for the same rotation.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}},     {{-30, -45, -60}, {330, 315, 300}},
        {{80, 200, 300}, {80, 200, 300}}, {{359, 1, 180}, {359, 1, 180}}, {{0, 270, 90}, {0, 270, 90}},
        {{45, 720, -360}, {45, 0, 0}},  {{-89, 10, 0}, {271, 10, 0}},     {{0, 0, -0.001f}, {0, 0, 359.999f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 e = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f) << "axis " << axis;
            // The upper end is exclusive: a full turn must be reported as 0, not 360.
            EXPECT_LT(e[axis], 360.0f) << "axis " << axis;
            // Compares across the wrap, so 359.9995 against 0 counts as an error of 0.0005 and not
            // of nearly 360.
            EXPECT_NEAR(Mathf::DeltaAngle(e[axis], c.expected[axis]), 0.0f, 2e-3f)
                << "axis " << axis << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

// At a pitch of 90 or -90, yaw and roll turn about the same vertical line, so just their
// combination survives. Roll is reported as exactly 0 and yaw takes the rest: yaw 30 with roll 20
// becomes yaw 10 at pitch 90 and yaw 50 at pitch -90. The tolerances are wider because angles are
// less precise near the pole.
TEST(Quaternion, EulerAtGimbalLockFoldsRollIntoYaw) {
    for (float pitch : {90.0f, -90.0f}) {
        const Quaternion q = Quaternion::Euler(pitch, 30, 20);
        const Vector3 e = q.eulerAngles();
        EXPECT_NEAR(Mathf::DeltaAngle(e.x, pitch), 0.0f, 0.05f);
        EXPECT_EQ(e.z, 0.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f));
    }
}

TEST(Quaternion, RotatesVectorsAsHandComputed) {
    struct Case { Quaternion q; Vector3 in; Vector3 out; };
    // The AngleAxis rows also cover axes that are not unit length: (1, 1, 1) at 120 degrees
    // carries x to y, and (5, 0, 0) acts as plain x. A zero axis gives no rotation.
    const Case cases[] = {
        {Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()}, // yaw turns forward to the right
        {Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},  // pitch looks down
        {Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},      // roll
        {Quaternion::Euler(0, 90, 90), Vector3::up(), Vector3::forward()},   // roll first, then yaw
        {Quaternion::Euler(90, 90, 0), Vector3::right(),
         Vector3::back()}, // pitch leaves right alone, yaw turns it back
        {Quaternion::AngleAxis(90, Vector3::forward()), Vector3(1, 0, 0), Vector3(0, 1, 0)},
        {Quaternion::AngleAxis(180, Vector3::up()), Vector3(1, 2, 3), Vector3(-1, 2, -3)},
        {Quaternion::AngleAxis(120, Vector3(1, 1, 1)), Vector3(1, 0, 0), Vector3(0, 1, 0)},
        {Quaternion::AngleAxis(-90, Vector3(5, 0, 0)), Vector3::up(), Vector3::back()},
        {Quaternion::AngleAxis(30, Vector3::zero()), Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(c.q * c.in, c.out));

    // The right-hand factor applies first.
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Pitch sends forward to down, which yaw leaves alone. Were the factors applied the other way
    // round, yaw would send forward to right and pitch would leave it there.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), yaw * (pitch * Vector3::forward())));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(40, 50, 60), Quaternion::Euler(0, 50, 0) *
                                                                Quaternion::Euler(40, 0, 0) *
                                                                Quaternion::Euler(0, 0, 60)));
}

TEST(Quaternion, LookRotationBuildsTheBasis) {
    struct Case { Vector3 forward; Vector3 up; Vector3 right; Vector3 upOut; };
    const float h = std::sqrt(0.5f);
    // Forward is kept exactly and up is adjusted to it. For forward (1, 1, 0), removing the
    // forward part from (0, 1, 0) leaves (-0.5, 0.5, 0), which normalises to (-h, h, 0).
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), Vector3::right(), Vector3::up()},
        {Vector3::right(), Vector3::up(), Vector3::back(), Vector3::up()},
        {Vector3::back(), Vector3::up(), Vector3::left(), Vector3::up()},
        {Vector3(0, 0, 5), Vector3::right(), Vector3::down(), Vector3::right()},
        {Vector3(1, 1, 0), Vector3::up(), Vector3::back(), Vector3(-h, h, 0)},   // up leans back from forward
        {Vector3::forward(), Vector3(0, 1, 1), Vector3::right(), Vector3::up()}, // up need not be orthogonal
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
        EXPECT_TRUE(Near(q * Vector3::right(), c.right));
        EXPECT_TRUE(Near(q * Vector3::up(), c.upOut));
    }
    // Up parallel to forward gives no sideways direction, so the roll is a free choice and just
    // the forward axis is checked.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::back(), Vector3::back()) * Vector3::forward(),
                     Vector3::back()));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, InterpolationAndAngles) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180, Vector3::up())));
    // Lerp matches Slerp here because t = 0.5 is the symmetric midpoint; at other fractions the
    // two differ slightly.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up())));
    // Both interpolations take the shorter arc even when the target carries the other sign.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // Without the sign correction, halfway to negB would be 135 degrees in the opposite direction
    // instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::up())));

    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-2f);
    // The allowed step of 120 exceeds the 90 degrees that remain, so the result stops at the
    // target.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);

    const Quaternion q = Quaternion::Euler(10, 70, -40);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
    // A zero quaternion cannot be scaled to unit length, so identity stands in for it.
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 2, 0, 0).normalized(), Quaternion(0, 1, 0, 0));
}

// The dot product of unit quaternions is the cosine of half the angle between them. A 0.01 degree
// change is lost in float precision, one degree gives about 0.99996 and counts as different, and a
// flipped sign gives -1.
TEST(Quaternion, EqualityUsesTheDotProduct) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w)); // same rotation, other sign
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}

TEST(Matrix4x4, TrsAndInverseRoundTrip) {
    struct Case { Vector3 position; Quaternion rotation; Vector3 scale; };
    // The last row mixes uneven scale with a mirrored axis, which an inverse that merely
    // transposes the rotation part would get wrong.
    const Case cases[] = {
        {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
        {{1, 2, 3}, Quaternion::Euler(30, 45, 60), {2, 2, 2}},
        {{-5, 0.5f, 8}, Quaternion::Euler(-80, 190, 10), {0.5f, 3, -1}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-2, 3, 7}};
    for (const Case& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        const Matrix4x4 inverse = m.inverse();
        for (const Vector3& p : points) {
            const Vector3 world = m.MultiplyPoint3x4(p);
            // Order matters: scale first, then rotate, then translate. MultiplyVector in the next
            // check leaves the translation out, as suits directions.
            EXPECT_TRUE(Near(world, c.rotation * Vector3::Scale(p, c.scale) + c.position));
            EXPECT_TRUE(Near(m.MultiplyVector(p), c.rotation * Vector3::Scale(p, c.scale)));
            EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(world), p));
        }
        const Matrix4x4 product = m * inverse;
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col) EXPECT_NEAR(product(r, col), r == col ? 1.0f : 0.0f, 1e-5f);
        const Matrix4x4 composed =
            Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(c.rotation) * Matrix4x4::Scale(c.scale);
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col) EXPECT_NEAR(composed(r, col), m(r, col), 1e-5f);
    }
    // Zero scale on y flattens space and cannot be undone. Even element (3, 3) is 0, so a singular
    // matrix is recognisable by its result, without an exception.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse()(0, 0), 0.0f); // singular: zero matrix
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse()(3, 3), 0.0f);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
    // The camera looks along -Z, with near at 1 and far at 10 mapping to depths -1 and 1. For z =
    // -10 the depth row gives 110/9 - 20/9 = 10 and w is 10, so MultiplyPoint returns 1 while
    // MultiplyPoint3x4 returns the undivided 10.
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 10);
    EXPECT_TRUE(Near(perspective.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1)));
    EXPECT_TRUE(Near(perspective.MultiplyPoint(Vector3(0, 0, -10)), Vector3(0, 0, 1)));
    EXPECT_TRUE(Near(perspective.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1))); // fov 90, aspect 2
    // The far corner: with 90 degrees the half height equals the distance, 10, and aspect 2 makes
    // the half width 20. The tolerance is wider because the coordinates are larger.
    EXPECT_TRUE(Near(perspective.inverse().MultiplyPoint(Vector3(1, 1, 1)), Vector3(20, 10, -10), 1e-3f));
    // MultiplyPoint3x4 ignores the projective row.
    EXPECT_TRUE(
        Near(perspective.MultiplyPoint3x4(Vector3(0, 0, -10)), Vector3(0, 0, 10.0f * 11 / 9 - 20.0f / 9)));

    // Near and far are given as positive distances, although the points in front of the camera
    // have negative z.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 100);
    EXPECT_TRUE(Near(ortho.MultiplyPoint(Vector3(-4, -2, -0.5f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(ortho.MultiplyPoint(Vector3(4, 2, -100)), Vector3(1, 1, 1)));
}

TEST(Matrix4x4, ElementAccessByRowAndColumn) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
    // Indices are row, then column, as in the field names, and the translation fills the last
    // column. The call operator also returns a writable reference, used below.
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m.m13, 8.0f);
    m(3, 0) = 5;
    EXPECT_EQ(m.m30, 5.0f);
    // Transposing moves the 5 from row 3, column 0 to row 0, column 3, where the translation's 7
    // was.
    EXPECT_EQ(m.transpose().m03, 5.0f);
    EXPECT_EQ((m * Vector4(0, 0, 0, 1)).z, 9.0f);
    EXPECT_THROW(m(4, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(m(0, -1), ArgumentOutOfRangeException);
}

TEST(Rect, EdgesAndContainment) {
    // The arguments are x, y, width and height, so the right edge is 1 + 4 = 5 and the centre is
    // (1 + 2, 2 + 3).
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
    r.SetXMin(0); // keeps xMax
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    r.SetYMax(10); // keeps yMin
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    r.SetCenter(Vector2(0, 0)); // keeps the size
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
    // Moves the lower corner and keeps the upper one, so the size becomes 2.5 + 3 = 5.5 by 4 + 5 =
    // 9.
    r.SetMin(Vector2(-3, -5));
    EXPECT_EQ(r.max(), Vector2(2.5f, 4));
    EXPECT_NE(r, Rect(-3, -5, 5.5f, 9.01f));

    const Rect unit(0, 0, 1, 1);
    // The lower edges belong to the rectangle and the upper edges do not, so a point on the border
    // of two adjacent rectangles is in just one.
    EXPECT_TRUE(unit.Contains(Vector2(0, 0)));
    EXPECT_FALSE(unit.Contains(Vector2(1, 0.5f)));
    EXPECT_FALSE(unit.Contains(Vector2(0.5f, 1)));
    EXPECT_TRUE(unit.Overlaps(Rect(0.5f, 0.5f, 1, 1)));
    EXPECT_FALSE(unit.Overlaps(Rect(1, 0, 1, 1))); // touching only
}

TEST(Bounds, GrowsAndTests) {
    // The second argument is the full size, so size 2 reaches 1 to each side of the centre.
    Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    // Growing moves the centre as well: x now spans -1 to 3, so the centre goes to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center(), Vector3(1, 0, 0));
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    // The amount is added to the full size, so each face moves out by 1.
    b.Expand(2);
    EXPECT_EQ(b.min(), Vector3(-2, -2, -2));
    b.SetMinMax(Vector3(0, 0, 0), Vector3(1, 1, 1));
    EXPECT_EQ(b.extents(), Vector3(0.5f, 0.5f, 0.5f));

    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1))); // faces are inside
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0.5f, 0.5f)));
    // Centre 1.5 with size 1 starts at x = 1, exactly on the face of b. The next box starts at 2.1
    // and misses.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(1.5f, 0.5f, 0.5f), Vector3(1, 1, 1)))); // touching faces
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.6f, 0.5f, 0.5f), Vector3(1, 1, 1))));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 0.2f, 0.3f)), Vector3(0.5f, 0.2f, 0.3f));
    // Each axis is clamped on its own: 5 to 1, -3 to 0, and 0.5 stays. A point inside is returned
    // unchanged.
    EXPECT_EQ(b.ClosestPoint(Vector3(5, -3, 0.5f)), Vector3(1, 0, 0.5f));
}

TEST(Color, LerpAndExactEquality) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    // Components are not clamped to 1, and alpha is interpolated like the other channels.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::red(), 2), Color(2, 0, 0, 2));
    EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    // Unlike the vectors, colours have no tolerance: a difference of 1e-6 in alpha is enough to
    // make them unequal.
    EXPECT_NE(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1 - 1e-6f));
    EXPECT_EQ(Color(1, 0, 0), Color::red());
}

} // namespace
} // namespace Engine

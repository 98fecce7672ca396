/*
 * Checks keyframe curves and easing functions against values worked out by hand. A curve keeps its
 * keys sorted by time, finds the segment around the time asked for and blends its two keys by
 * their tangents; outside the keys it holds the end values. The editing tests rely on the index
 * each call returns, as an added or moved key can shift the others. The ease tests sweep a list of
 * types for end points and jumps, then compare single points.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"
#include "engine/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Keys (0, 1, out slope 2) and (2, 5, in slope -1): the Hermite basis at s = 0.25, 0.5 and 0.75 of the
// interval, tangents scaled by its length 2, worked by hand.
TEST(AnimationCurve, EvaluatesHermiteBetweenKeysAndClampsOutside) {
    // A key is time, value, in tangent, out tangent.
    const AnimationCurve curve{Keyframe(2, 5, -1, 0), Keyframe(0, 1, 0, 2)}; // given out of order
    struct Case { float t; float value; };
    // At t = 1, s is 0.5: the values give 0.5 * 1 + 0.5 * 5 = 3, and the tangents add 0.125 * 2 *
    // 2 = 0.5 and -0.125 * 2 * -1 = 0.25, in total 3.75.
    const Case cases[] = {{0.5f, 2.28125f}, {1.0f, 3.75f}, {1.5f, 4.84375f}, {0, 1}, {2, 5},
                          {-1, 1},          {3, 5},        {kInf, 5},        {-kInf, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.value) << c.t;
    // NaN compares false with any time, so clamping does not catch it; it has to come out as NaN.
    EXPECT_TRUE(std::isnan(curve.Evaluate(std::numeric_limits<float>::quiet_NaN())));

    // A third key: each segment uses its own neighbours and its own length.
    AnimationCurve three = curve;
    three.AddKey(Keyframe(4, 1, 0, 0));
    EXPECT_FLOAT_EQ(three.Evaluate(1.0f), 3.75f);
    EXPECT_FLOAT_EQ(three.Evaluate(3.0f), 3.0f); // flat tangents: the midpoint is the average
    EXPECT_FLOAT_EQ(three.Evaluate(9.0f), 1.0f);

    // An empty curve reads as 0, and a single key gives its value at any time.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(3, 7)}.Evaluate(-100), 7.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(3, 7)}.Evaluate(100), 7.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    // An infinite tangent cannot go through the Hermite sum, so it turns the segment into a step:
    // 1 is held right up to the second key, whose own time already gives 3.
    const AnimationCurve step{Keyframe(0, 1, 0, kInf), Keyframe(1, 3, kInf, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, Presets) {
    // The slope is (20 - 10) / (3 - 1) = 5, stored as the tangent on both sides of the segment.
    const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
    for (float t : {1.0f, 1.5f, 2.0f, 2.9f, 3.0f}) EXPECT_FLOAT_EQ(linear.Evaluate(t), 10 + (t - 1) * 5) << t;
    EXPECT_EQ(linear[0].outTangent, 5.0f);
    EXPECT_EQ(linear[1].inTangent, 5.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f); // smoothstep 3s^2 - 2s^3
    EXPECT_LT(ease.Evaluate(0.01f), 0.001f);          // flat start

    EXPECT_EQ(AnimationCurve::Constant(0, 5, 2).Evaluate(3), 2.0f);
    // With both times equal the slope would divide by zero; the curve keeps one key with the first
    // value.
    EXPECT_EQ(AnimationCurve::Linear(2, 4, 2, 8).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(2, 4, 2, 8).Evaluate(5), 4.0f);
}

TEST(AnimationCurve, EditingKeys) {
    AnimationCurve curve;
    // AddKey returns the index at which the key landed, not the count. A time already in use gives
    // -1 and leaves the existing key unchanged.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(3, 30)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 99)), -1); // time taken
    ASSERT_EQ(curve.length(), 4);
    EXPECT_EQ(curve[2].value, 20.0f);

    // Moving past its neighbours re-sorts the key.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 3);
    EXPECT_EQ(curve.keys().front().time, 1.0f);
    EXPECT_EQ(curve.keys().back().value, 50.0f);
    // Onto an occupied time: the key keeps its old time, takes the rest, and nothing is lost.
    EXPECT_EQ(curve.MoveKey(3, Keyframe(2, 55)), 3);
    ASSERT_EQ(curve.length(), 4);
    EXPECT_EQ(curve[3].time, 5.0f);
    EXPECT_EQ(curve[3].value, 55.0f);
    EXPECT_EQ(curve[1].value, 20.0f);

    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 2.0f);
    // Three keys are left, so index 3 is one past the end.
    EXPECT_THROW(curve.RemoveKey(3), ArgumentOutOfRangeException);
    EXPECT_THROW(curve.MoveKey(-1, Keyframe(0, 0)), ArgumentOutOfRangeException);
    EXPECT_THROW(curve[3], ArgumentOutOfRangeException);
}

// The sweep below covers what is listed here, so a new ease type needs an entry to be tested.
constexpr EaseType kAllEases[] = {
    EaseType::Unset,      EaseType::Linear,       EaseType::InSine,     EaseType::OutSine,
    EaseType::InOutSine,  EaseType::InQuad,       EaseType::OutQuad,    EaseType::InOutQuad,
    EaseType::InCubic,    EaseType::OutCubic,     EaseType::InOutCubic, EaseType::InQuart,
    EaseType::OutQuart,   EaseType::InOutQuart,   EaseType::InQuint,    EaseType::OutQuint,
    EaseType::InOutQuint, EaseType::InExpo,       EaseType::OutExpo,    EaseType::InOutExpo,
    EaseType::InCirc,     EaseType::OutCirc,      EaseType::InOutCirc,  EaseType::InElastic,
    EaseType::OutElastic, EaseType::InOutElastic, EaseType::InBack,     EaseType::OutBack,
    EaseType::InOutBack,  EaseType::InBounce,     EaseType::OutBounce,  EaseType::InOutBounce,
    EaseType::Flash,      EaseType::InFlash,      EaseType::OutFlash,   EaseType::InOutFlash,
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (EaseType type : kAllEases) {
        const int id = static_cast<int>(type);
        EXPECT_NEAR(EvaluateEase(type, 0), 0.0f, 1e-5f) << id;
        EXPECT_NEAR(EvaluateEase(type, 1), 1.0f, 1e-5f) << id;
        // Piecewise forms must meet where their pieces join.
        for (int i = 1; i < 1000; ++i) {
            // The bound must leave room for steep but continuous curves: OutCirc rises by about
            // 0.045 in its first step of 0.001.
            const float t = i / 1000.0f;
            ASSERT_LT(std::fabs(EvaluateEase(type, t) - EvaluateEase(type, t - 0.001f)), 0.05f)
                << id << " at " << t;
        }
    }
}

TEST(Ease, KnownValues) {
    struct Case { EaseType type; float t; float value; };
    // Unset gives the same 0.75 as OutQuad. InBounce mirrors OutBounce: 1 - 0.765625 = 0.234375.
    // InBack dips below zero before it rises.
    const Case cases[] = {
        {EaseType::Linear, 0.3f, 0.3f},        {EaseType::Unset, 0.5f, 0.75f},
        {EaseType::InQuad, 0.5f, 0.25f},       {EaseType::OutQuad, 0.5f, 0.75f},
        {EaseType::InOutQuad, 0.25f, 0.125f},  {EaseType::InOutCubic, 0.25f, 0.0625f},
        {EaseType::OutCubic, 0.5f, 0.875f},    {EaseType::InQuart, 0.5f, 0.0625f},
        {EaseType::OutQuint, 0.5f, 0.96875f},  {EaseType::InOutSine, 0.5f, 0.5f},
        {EaseType::InExpo, 0.5f, 0.03125f},    {EaseType::OutExpo, 0.5f, 0.96875f},
        {EaseType::InCirc, 0.6f, 0.2f},        {EaseType::OutBounce, 0.5f, 0.765625f},
        {EaseType::InBounce, 0.5f, 0.234375f}, {EaseType::InBack, 0.5f, -0.0876975f},
        {EaseType::Flash, 0.4f, 0.4f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.type, c.t), c.value, 1e-5f) << static_cast<int>(c.type);

    // Back overshoots by the given amount; Elastic swings past the end.
    float maxBack = 0, maxElastic = 0;
    // Samples the curve in steps of 0.01 and keeps the highest value, which must pass 1 clearly
    // and not just by rounding.
    for (int i = 0; i <= 100; ++i) {
        maxBack = std::max(maxBack, EvaluateEase(EaseType::OutBack, i / 100.0f));
        maxElastic = std::max(maxElastic, EvaluateEase(EaseType::OutElastic, i / 100.0f));
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_GT(maxElastic, 1.05f);
    // With the overshoot set to 0 what remains is 1 - 0.5^3 = 0.875.
    EXPECT_NEAR(EvaluateEase(EaseType::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f); // no overshoot: OutCubic
}

} // namespace
} // namespace Engine

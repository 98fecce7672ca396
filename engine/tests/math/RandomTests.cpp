/*
 * Checks that the generator is reproducible, that its draws stay in range and that the shared
 * global instance can be swapped. Generators are built from fixed seeds, so even the statistical
 * checks give the same outcome on each run. Reproducibility is tested by replaying a mixed series
 * of draws, and separately against pinned raw outputs.
 */
#include "engine/base/Exceptions.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Mixes integer, float and geometric draws, so a difference in any of these paths shows up. The
// generator is passed by reference and is left advanced by the whole series.
std::vector<float> Draws(Random& random) {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(random.Range(0, 1000)));
        out.push_back(random.value());
        out.push_back(random.Range(-5.0f, 5.0f));
        out.push_back(random.insideUnitCircle().x);
        out.push_back(random.rotation().w);
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    const std::vector<float> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));

    a.InitState(42);
    EXPECT_EQ(Draws(a), first);

    a.InitState(7);
    // Moves past the seed first, so the saved state is from mid-sequence and restoring it cannot
    // be mistaken for reseeding.
    Draws(a);
    const Random::State saved = a.state();
    const std::vector<float> next = Draws(a);
    a.SetState(saved);
    EXPECT_EQ(Draws(a), next);
    // An xorshift generator whose state is all zeros yields zeros forever, so such a state is
    // refused.
    EXPECT_THROW(a.SetState(Random::State{}), ArgumentException);
}

// The generator is ours, so a seed gives these numbers on every platform. The first state is the one
// xorshift128 was published with, and these are its published first outputs.
TEST(Random, SequenceIsPinned) {
    Random random;
    // Sets the state directly and bypasses seeding, so a failure here points at the generator step
    // itself.
    random.SetState({123456789u, 362436069u, 521288629u, 88675123u});
    for (std::uint32_t e : {3701687786u, 458299110u, 2500872618u, 3633119408u})
        EXPECT_EQ(random.NextUInt(), e);

    random.InitState(12345); // seeding through splitmix64
    for (std::uint32_t e : {353605593u, 3149845601u, 3540158315u, 2445926426u})
        EXPECT_EQ(random.NextUInt(), e);
}

TEST(Random, RangesStayInBounds) {
    Random random(1);
    struct IntCase { int min; int max; };
    // {7, 8} leaves one possible exclusive result. INT_MIN to INT_MAX has a width that overflows
    // int, and its inclusive count, 2^32, does not fit 32 bits either.
    const IntCase cases[] = {{0, 10}, {-5, 5}, {7, 8}, {INT_MIN, INT_MAX}, {-3, 0}};
    for (const IntCase& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int exclusive = random.Range(c.min, c.max);
            ASSERT_GE(exclusive, c.min);
            ASSERT_LT(exclusive, c.max);
            const int inclusive = random.RangeInclusive(c.min, c.max);
            ASSERT_GE(inclusive, c.min);
            ASSERT_LE(inclusive, c.max);
        }
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed integer range returns the first argument.
    EXPECT_EQ(random.Range(10, 3), 10);
    EXPECT_EQ(random.RangeInclusive(4, 4), 4);
    EXPECT_EQ(random.RangeInclusive(9, 2), 9);

    // Both ends of an inclusive range come up, and buckets fill evenly.
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[random.RangeInclusive(0, 5)];
    // The expected count is 60000 / 6, with a standard deviation near 91, so 600 is a generous
    // margin.
    for (int n : counts) EXPECT_NEAR(n, 10000, 600);

    for (int i = 0; i < 5000; ++i) {
        const float v = random.value();
        // value() may return 1, whereas NextDouble() stays below it.
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
        const double d = random.NextDouble();
        ASSERT_TRUE(d >= 0.0 && d < 1.0);
        const float f = random.Range(2.0f, -1.0f); // either order
        ASSERT_TRUE(f >= -1.0f && f <= 2.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, GeometricDraws) {
    Random random(99);
    double sumX = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 circle = random.insideUnitCircle();
        ASSERT_LE(circle.sqrMagnitude(), 1.0f);
        sumX += circle.x;
        ASSERT_LE(random.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = random.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(sumX / 2000, 0.0, 0.05); // centred
}

TEST(Random, GlobalIsReplaceable) {
    const auto mine = std::make_shared<Random>(5);
    // The displaced generator is kept so it can be put back at the end. The checks are EXPECT, not
    // ASSERT, so a failure does not skip that step.
    const auto previous = Random::SetGlobal(mine);
    EXPECT_EQ(Random::Global(), mine);
    Random reference(5);
    EXPECT_EQ(Random::Global()->Range(0, 1000000), reference.Range(0, 1000000));

    // nullptr installs a fresh generator at the fixed seed.
    Random::SetGlobal(nullptr);
    const int first = Random::Global()->Range(0, 1000000);
    Random::SetGlobal(nullptr);
    EXPECT_EQ(Random::Global()->Range(0, 1000000), first);

    EXPECT_EQ(Random::SetGlobal(previous) != nullptr, true);
    EXPECT_EQ(Random::Global(), previous);
}

} // namespace
} // namespace Engine

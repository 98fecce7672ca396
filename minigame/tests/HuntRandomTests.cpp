/*
 * Draws 5000 rounds from one seeded generator, checks the bounds of each kind of draw, then
 * reseeds with the same number and expects the first ten rounds again. The replay compares exact
 * values, so it must make the same four calls in the same order as the loop.
 */
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "minigame/flow/HuntRandom.h"

namespace Tarsk::Minigame::Testing {
namespace {

TEST(HuntRandomTest, DrawsStayInTheirRangesAndReplayFromTheSeed) {
    Systems::HuntRandom random(7);
    struct Draw {
        int index;
        float angle, value, ranged;
    };
    std::vector<Draw> draws;
    bool sawLowerEnd = false;
    for (int i = 0; i < 5000; ++i) {
        const int index = random.Range(0, 3);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
        // The checks exclude the integer upper bound but admit the float one; this flag proves
        // that 0 really gets drawn.
        sawLowerEnd = sawLowerEnd || index == 0;
        const float angle = random.Angle();
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, static_cast<float>(2 * std::numbers::pi));
        const float value = random.Value();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1);
        const float ranged = random.Range(-2.0f, 2.0f);
        EXPECT_GE(ranged, -2);
        EXPECT_LE(ranged, 2);
        if (i < 10) draws.push_back({index, angle, value, ranged});
    }
    EXPECT_TRUE(sawLowerEnd);

    random.Reseed(7);
    EXPECT_EQ(random.Seed(), 7);
    for (const Draw& expected : draws) {
        EXPECT_EQ(random.Range(0, 3), expected.index);
        EXPECT_EQ(random.Angle(), expected.angle);
        EXPECT_EQ(random.Value(), expected.value);
        EXPECT_EQ(random.Range(-2.0f, 2.0f), expected.ranged);
    }
}

} // namespace
} // namespace Tarsk::Minigame::Testing

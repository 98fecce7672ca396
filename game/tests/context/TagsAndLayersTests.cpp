/*
 * Checks a min-max value type and the project's layer helpers against fixed expected numbers. The
 * mask cases feed layer numbers straight in, while the table cases look layers up by name, so a
 * renamed or reordered project layer fails here. Some helpers give a layer index and others a
 * ready mask.
 */
#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/EngineTest.h"
#include "game/context/MinMaxModel.h"
#include "game/context/TagsAndLayers.h"

using Tarsk::Code::Utils::MinMaxModel;
using Tarsk::Utils::TagsAndLayers;

namespace {
class TagsAndLayersTest : public Engine::Testing::EngineTest {};
} // namespace

TEST_F(TagsAndLayersTest, MinMaxValueIsTheMinimumAndWarnsForARange) {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(MinMaxModel(5).Value(), 5);
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
    // Bounds given in reverse are put in order, so the minimum of 9 and 4 is 4.
    EXPECT_EQ(MinMaxModel(Tarsk::Content::Model::Range{9, 4}).Min(), 4);
    EXPECT_EQ(MinMaxModel(3, 7).Value(), 3);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (std::vector<std::string>{
                  "Trying to get value of Min-Max where min is not equal to max (min=3, max=7"}));
}

TEST_F(TagsAndLayersTest, MasksSetTheLowFiveBitsOfEachLayerAndSkipMinusOne) {
    struct Case {
        int mask;
        int expected;
    };
    // Only the low five bits of a layer count: 33 becomes bit 1, giving 2, and -2 becomes bit 30.
    // Repeated layers are combined with OR, so {3, 3, 0} gives 8 + 1 = 9.
    const Case cases[] = {
        {TagsAndLayers::GetMask(8, -1, 9), 768},  {TagsAndLayers::GetMask(), 0},
        {TagsAndLayers::GetMask(33), 2},          {TagsAndLayers::GetMask(31), -2147483648},
        {TagsAndLayers::GetMask(-2), 1073741824}, {TagsAndLayers::GetMask(-1, -1), 0},
        {TagsAndLayers::GetMask({3, 3, 0}), 9},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].mask, cases[i].expected) << "case " << i;
}

TEST_F(TagsAndLayersTest, LayersAndAreaComeFromTheProjectTables) {
    EXPECT_EQ(TagsAndLayers::WeaponLayer(), 1 << 8);
    EXPECT_EQ(TagsAndLayers::PreyProjectileLayer(), 9);
    EXPECT_EQ(TagsAndLayers::EnvironmentLayer(), 10);
    EXPECT_EQ(TagsAndLayers::PreyLayer(), 11);
    EXPECT_EQ(TagsAndLayers::PreyLayerMask(), 2048);
    EXPECT_EQ(TagsAndLayers::WeakpointLayer(), 12);
    EXPECT_EQ(TagsAndLayers::ExplosionLayer(), 1 << 13);
    EXPECT_EQ(TagsAndLayers::IgnoreBullets(), 14);
    EXPECT_EQ(TagsAndLayers::IgnoreBulletsMask(), 1 << 14);
    EXPECT_EQ(TagsAndLayers::BarricadeLayer(), 15);
    EXPECT_EQ(TagsAndLayers::WalkableArea(), 0);
    EXPECT_EQ(TagsAndLayers::WeakPointTag, "WeakPoint");
    // An unknown name yields -1, which the mask skips, so a lookup miss adds no bit.
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Weakpoints"), -1);
    EXPECT_EQ(TagsAndLayers::GetMask(Engine::LayerMask::NameToLayer("Weakpoints")), 0);
}

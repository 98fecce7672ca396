// The background baker's targets, visibility switches and face geometry.
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "minigame/location/BackgroundBakerSetup.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Tarsk::Rendering::BackgroundBaker::BackgroundBakerSetup;
using Policy = BackgroundBakerSetup::Policy;
using FaceType = BackgroundBakerSetup::FaceType;

// Starts each test with three targets in the order hills, trees, house, the first two 2D and the
// last 3D. The box is the baker's geometry and holds no policy.
class BackgroundBakerTest : public Engine::Testing::EngineTest {
protected:
    Ref<BackgroundBakerSetup> setup;
    Ref<SceneObject> hills, trees, house, box;

    void SetUp() override {
        EngineTest::SetUp();
        setup = SceneObject::Create("Baker")->AddComponent<BackgroundBakerSetup>();
        hills = SceneObject::Create("Hills");
        trees = SceneObject::Create("Trees");
        house = SceneObject::Create("House");
        box = SceneObject::Create("Box");
        setup->geometry = box;
        setup->SetPolicy({hills, trees}, Policy::Only2D);
        setup->SetPolicy({house}, Policy::Only3D);
    }
};

TEST_F(BackgroundBakerTest, PoliciesAreOnePerObject) {
    // Trees already has an entry, so the new policy replaces it and the count stays at three.
    setup->SetPolicy({trees}, Policy::Only3D);
    ASSERT_EQ(setup->targets.size(), 3u);
    EXPECT_EQ(setup->GetTarget(trees)->policy, Policy::Only3D);
    EXPECT_EQ(setup->GetTarget(hills)->policy, Policy::Only2D);
    // The box has no entry, and removing it changes nothing; the other entries keep their order.
    setup->RemovePolicy({hills, box});
    ASSERT_EQ(setup->targets.size(), 2u);
    EXPECT_EQ(setup->GetTarget(hills), nullptr);
    EXPECT_EQ(setup->targets[0].go, trees);
    EXPECT_EQ(setup->targets[1].go, house);
}

TEST_F(BackgroundBakerTest, SwitchingSkipsDestroyedObjectsAndTogglesTheBox) {
    auto rocks = SceneObject::Create("Rocks");
    setup->SetPolicy({rocks}, Policy::Only2D);
    // Four targets are set at this point. The entry of the destroyed hills is gone after the next
    // switch, which leaves three with trees in front.
    Engine::Object::DestroyImmediate(hills);
    setup->Set2DVisible(false);
    ASSERT_EQ(setup->targets.size(), 3u);
    EXPECT_EQ(setup->targets[0].go, trees);
    EXPECT_FALSE(trees->activeSelf());
    EXPECT_FALSE(rocks->activeSelf());
    EXPECT_TRUE(house->activeSelf());

    // The box stands in for the 2D sources: showing them hides it, and hiding them brings it back.
    setup->ShowSource();
    EXPECT_TRUE(trees->activeSelf() && rocks->activeSelf());
    EXPECT_FALSE(box->activeSelf());
    setup->HideSource();
    EXPECT_FALSE(trees->activeSelf() || rocks->activeSelf());
    EXPECT_TRUE(box->activeSelf());
    setup->Set3DVisible(false);
    EXPECT_FALSE(house->activeSelf());
}

TEST(BackgroundBakerFacesTest, RotationsAndProjections) {
    // Each projection replaces one coordinate by 0.5 or -0.5 and keeps the other two: Left turns x
    // from 0.2 into -0.5 and leaves 0.3 and 0.4.
    const Vector3 p(0.2f, 0.3f, 0.4f);
    struct Case {
        FaceType face;
        Vector3 rotation;
        Vector3 projected;
    } cases[] = {
        {FaceType::Front, {0, 0, 0}, {0.2f, 0.3f, 0.5f}},
        {FaceType::Left, {0, -90, 0}, {-0.5f, 0.3f, 0.4f}},
        {FaceType::Right, {0, 90, 0}, {0.5f, 0.3f, 0.4f}},
        {FaceType::Top, {-90, 0, 0}, {0.2f, 0.5f, 0.4f}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(BackgroundBakerSetup::GetFaceLocalRotation(test.face), test.rotation);
        EXPECT_EQ(BackgroundBakerSetup::GetProjectedFaceLocalPosition(test.face, p), test.projected);
    }
    // A value that is none of the four faces above gets the zero rotation, while the projection
    // throws for it.
    const auto outside = static_cast<FaceType>(7);
    EXPECT_EQ(BackgroundBakerSetup::GetFaceLocalRotation(outside), Vector3(0, 0, 0));
    EXPECT_THROW(BackgroundBakerSetup::GetProjectedFaceLocalPosition(outside, p), Engine::InvalidOperationException);
}

} // namespace
} // namespace Tarsk::Minigame::Testing

/*
 * Checks the weights and data records of the animation constraints, and what happens to their
 * object references when a tree is copied. The first test sets values and reads them straight
 * back, then builds a rig twice. The second wires constraints to transforms inside and outside one
 * tree, instantiates the root, and compares each copied reference with the matching object of the
 * copy.
 */
#include <gtest/gtest.h>

#include "engine/animation/Rig.h"
#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class RigTest : public Testing::EngineTest {};

TEST_F(RigTest, WeightsAreClampedAndRecordsKept) {
    auto o = SceneObject::Create("Prey");
    auto rig = o->AddComponent<Rig>();
    auto aim = o->AddComponent<AimConstraint>();
    struct Case {
        float in, out;
    };
    // One case below the range, one inside and one above it: -0.5 reads back as 0, 0.4 is
    // unchanged and 3 becomes 1.
    for (auto c : {Case{-0.5f, 0}, Case{0.4f, 0.4f}, Case{3, 1}}) {
        rig->SetWeight(c.in);
        aim->SetWeight(c.in);
        EXPECT_EQ(rig->weight(), c.out);
        EXPECT_EQ(aim->weight(), c.out);
    }
    auto head = SceneObject::Create("Head")->transform();
    // Add clamps as well: the weight 2 is stored as 1.
    aim->data.sourceObjects.Add({head, 2});
    EXPECT_EQ(aim->data.sourceObjects.Count(), 1);
    EXPECT_EQ(aim->data.sourceObjects[0].weight, 1);
    aim->data.sourceObjects.SetWeight(0, 0.25f);
    EXPECT_EQ(aim->data.sourceObjects[0].weight, 0.25f);
    // With one source, index 0 is the last valid one, so index 1 throws instead of growing the
    // list.
    EXPECT_THROW(aim->data.sourceObjects.SetWeight(1, 0), ArgumentOutOfRangeException);
    aim->data.limits = Vector2(-60, 45);
    EXPECT_EQ(aim->data.limits, Vector2(-60, 45));

    auto builder = o->AddComponent<RigBuilder>();
    builder->layers.push_back({rig, true});
    EXPECT_TRUE(builder->Build());
    EXPECT_TRUE(builder->Build());
    EXPECT_EQ(builder->buildCount(), 2);
}

TEST_F(RigTest, ATemplateCopyRefersToTheCopysTransforms) {
    auto root = SceneObject::Create("Prey");
    auto neck = SceneObject::Create("Neck", root->transform());
    auto head = SceneObject::Create("Head", neck->transform());
    auto player = SceneObject::Create("Player")->transform();
    auto aim = root->AddComponent<AimConstraint>();
    aim->SetWeight(0.5f);
    aim->data.constrainedObject = head->transform();
    aim->data.sourceObjects.Add({player, 1});
    auto ik = root->AddComponent<TwoBoneIkConstraint>();
    ik->data.root = neck->transform();
    ik->data.tip = head->transform();
    auto twist = root->AddComponent<TwistChainConstraint>();
    twist->data.root = neck->transform();
    auto builder = root->AddComponent<RigBuilder>();
    builder->layers.push_back({root->AddComponent<Rig>(), true});

    auto copy = Object::Instantiate(root);
    // The copy keeps the hierarchy Prey, Neck, Head, so the first child of the first child is the
    // copied head.
    auto copyHead = copy->transform()->GetChild(0)->GetChild(0);
    auto copyAim = copy->GetComponent<AimConstraint>();
    EXPECT_EQ(copyAim->weight(), 0.5f);
    EXPECT_EQ(copyAim->data.constrainedObject, copyHead);
    EXPECT_EQ(copyAim->data.sourceObjects[0].transform, player) << "outside the tree: kept";
    EXPECT_EQ(copy->GetComponent<TwoBoneIkConstraint>()->data.tip, copyHead);
    EXPECT_EQ(copy->GetComponent<TwistChainConstraint>()->data.root, copyHead->parent());
    EXPECT_EQ(copy->GetComponent<RigBuilder>()->layers[0].rig, copy->GetComponent<Rig>());
}

} // namespace

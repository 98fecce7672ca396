/*
 * Checks raycasts, sphere overlaps and closest points against colliders that are moved, resized,
 * switched off or carried by parents. Make and Sphere build an object with one collider, and the
 * tests query straight after a change, with no frame in between. Registration order is part of the
 * results: it settles equal raycast distances and orders overlap results, and re-enabling a
 * collider puts it last. The final tests make random changes to a whole scene and compare each
 * query with a plain loop over the colliders' own shapes. Layer names, loaded from a settings
 * file, are covered first because the masks depend on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "engine/tests/TemporaryFolder.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class PhysicsQueryTest : public Testing::EngineTest {};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

template <class C>
Ref<C> Make(const char* name, const Vector3& position, const char* layer, const Ref<Transform>& parent = {}) {
    auto object = SceneObject::Create(name, parent);
    // The position is in world space even when there is a parent, so a scaled or moved parent does
    // not shift where the collider starts.
    object->transform()->SetPosition(position);
    object->SetLayer(LayerMask::NameToLayer(layer));
    return object->AddComponent<C>();
}

Ref<SphereCollider> Sphere(const char* name, const Vector3& position, float radius, const char* layer = "Default",
                           const Ref<Transform>& parent = {}) {
    auto sphere = Make<SphereCollider>(name, position, layer, parent);
    sphere->SetRadius(radius);
    return sphere;
}

TEST_F(PhysicsQueryTest, LayerTableNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Prey"), 11);
    // Prey is bit 11 and Weakpoint bit 12: 2048 + 4096 = 6144.
    EXPECT_EQ(LayerMask::GetMask("Prey", "Weakpoint"), 6144);
    EXPECT_EQ(LayerMask::NameToLayer("Nonexistent"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // An unknown name adds nothing to the mask and leaves the known ones in place. A mask made
    // from unknown names alone would therefore match no layer.
    EXPECT_EQ(LayerMask::GetMask("Prey", "Nonexistent"), 1 << 11);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(8), "Weapon");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST_F(PhysicsQueryTest, LayerTableFileEntriesThatCannotBeUsedAreReportedAndSkipped) {
    Testing::TemporaryFolder assets;
    Resources::SetRoot(assets.path());
    // Four of the five entries fail, each for its own reason: index 32 is out of range, index 4
    // already belongs to the built-in Water, Weapon is named a second time, and index 10 has no
    // name. The first valid entry has to survive them.
    assets.Write("settings/Layers.json",
                 R"({"layers": [{"index": 8, "name": "Weapon"}, {"index": 32, "name": "Far"},)"
                 R"( {"index": 4, "name": "Lake"}, {"index": 9, "name": "Weapon"}, {"index": 10}]})");
    ScopedLogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Weapon"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Far"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Lake"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(9), "");
    EXPECT_EQ(log.Messages(LogType::Error).size(), 4u);

    // The layer table is kept once read, so the reset is needed for the changed file to be looked
    // at.
    Application::ResetForTests();
    assets.Write("settings/Layers.json", "[1, 2");
    EXPECT_EQ(LayerMask::NameToLayer("Weapon"), -1);
    // A file that cannot be parsed costs the names it would have added, but the built-in layers
    // remain.
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // Drops the table read from the temporary folder and then clears the root, so later tests do
    // not get their layers from here.
    Application::ResetForTests();
    Resources::SetRoot({});
}

// Along +z from the origin: a trigger box at z 2.5..3.5, a unit sphere at z 5, a capsule at z 8.
class RaycastTable : public PhysicsQueryTest {
protected:
    void SetUp() override {
        PhysicsQueryTest::SetUp();
        box = Make<BoxCollider>("box", {0, 0, 3}, "Environment");
        box->SetIsTrigger(true);
        sphere = Sphere("sphere", {0, 0, 5}, 1, "Prey");
        // The capsule keeps its default radius of 0.5, so a ray along +z meets it at 7.5, as the
        // table below expects.
        capsule = Make<CapsuleCollider>("capsule", {0, 0, 8}, "Weakpoint");
    }
    Ref<BoxCollider> box;
    Ref<SphereCollider> sphere;
    Ref<CapsuleCollider> capsule;
};

TEST_F(RaycastTable, NearestHitByMaskTriggersAndDistance) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vector3 origin;
        float maxDistance;
        int mask;
        TriggerQuery triggers;
        bool globalTriggers;
        const char* expected; // nullptr: no hit
        float distance;
        Vector3 normal;
    };
    // The sphere's front is at z 4: a maximum of 3.9 misses it and exactly 4 still hits. A ray
    // that starts inside or on a collider's surface does not hit that collider, so from z 5 and z
    // 4 the capsule answers at 2.5 and 3.5. Collide and Ignore override the global trigger flag in
    // either direction; only UseGlobal reads it.
    const Case cases[] = {
        {"all layers, triggers", {0, 0, 0}, inf, Physics::AllLayers, TriggerQuery::UseGlobal, true, "box", 2.5f, {0, 0, -1}},
        {"triggers collide", {0, 0, 0}, inf, Physics::AllLayers, TriggerQuery::Collide, false, "box", 2.5f, {0, 0, -1}},
        {"triggers ignored", {0, 0, 0}, inf, Physics::AllLayers, TriggerQuery::Ignore, true, "sphere", 4, {0, 0, -1}},
        {"global flag off", {0, 0, 0}, inf, Physics::AllLayers, TriggerQuery::UseGlobal, false, "sphere", 4, {0, 0, -1}},
        {"weak points only", {0, 0, 0}, inf, LayerMask::GetMask("Weakpoint"), TriggerQuery::UseGlobal, true, "capsule", 7.5f, {0, 0, -1}},
        {"too short", {0, 0, 0}, 3.9f, Physics::AllLayers, TriggerQuery::Ignore, true, nullptr, 0, {}},
        {"exactly long enough", {0, 0, 0}, 4, Physics::AllLayers, TriggerQuery::Ignore, true, "sphere", 4, {0, 0, -1}},
        {"empty mask", {0, 0, 0}, inf, 0, TriggerQuery::Collide, true, nullptr, 0, {}},
        {"from inside the sphere", {0, 0, 5}, inf, Physics::AllLayers, TriggerQuery::Ignore, true, "capsule", 2.5f, {0, 0, -1}},
        {"from the sphere's surface", {0, 0, 4}, inf, Physics::AllLayers, TriggerQuery::Ignore, true, "capsule", 3.5f, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        // Set anew for each case, since the flag is global and would otherwise carry over from the
        // one before.
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        bool found = Physics::Raycast(c.origin, {0, 0, 1}, hit, c.maxDistance, c.mask, c.triggers);
        // A null name stands for a miss, and the hit's contents are then left unread.
        if (!c.expected) {
            EXPECT_FALSE(found) << c.name;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(hit.collider()->name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance(), c.distance, 1e-5f) << c.name;
        ExpectNear(hit.normal(), c.normal, 1e-5f, c.name);
        ExpectNear(hit.point(), c.origin + Vector3(0, 0, c.distance), 1e-5f, c.name);
        EXPECT_EQ(hit.transform(), hit.collider()->transform()) << c.name;
        EXPECT_TRUE(hit.rigidbody() == nullptr) << c.name;
    }
}

TEST_F(RaycastTable, RayFormZeroAndNonFiniteDirectionsAndDefaultLayers) {
    RaycastHit hit;
    // The direction has length 2 here, so it need not be a unit vector.
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 2}), hit));
    EXPECT_EQ(hit.collider(), box);
    // A direction with no length or with NaN in it counts as a miss rather than an error.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, std::numeric_limits<float>::quiet_NaN()}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
    // The default mask leaves "Ignore Raycast" out.
    box->owner()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    // The box is nearer but is now on the layer left out, so the sphere behind it answers.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), sphere);
}

TEST_F(PhysicsQueryTest, CollidersOutsideTheLiveSceneAreNeverHit) {
    // The colliders that must not count stand at z 2, 3, 4 and 5, all in front of the live one at
    // 6. Any one wrongly included would be hit first.
    auto disabled = Sphere("disabled", {0, 0, 2}, 0.5f);
    disabled->SetEnabled(false);
    auto inactive = Sphere("inactive", {0, 0, 3}, 0.5f);
    inactive->owner()->SetActive(false);
    auto pool = SceneObject::Create("pool");
    // The parked sphere is itself active; only its parent keeps it out of the scene.
    pool->SetActive(false);
    Sphere("parked", {0, 0, 4}, 0.5f, "Default", pool->transform());
    {
        // An object made within this scope is a template, not part of the live scene, though it is
        // enabled and active.
        TemplateScope scope;
        Sphere("template", {0, 0, 5}, 0.5f);
    }
    auto live = Sphere("live", {0, 0, 6}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), live);

    // Taken out of the pool, the parked one takes part at once.
    pool->SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider()->name(), "parked");
}

TEST_F(PhysicsQueryTest, EqualDistancesGoToTheColliderRegisteredFirst) {
    // Two identical spheres in one place give exactly equal distances, so only the order of
    // registration can decide.
    auto first = Sphere("first", {0, 0, 5}, 1);
    auto second = Sphere("second", {0, 0, 5}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), first);
    first->SetEnabled(false);
    first->SetEnabled(true); // re-enabled: registered after the second
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), second);
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformChangesMadeBeforeThem) {
    auto parent = SceneObject::Create("parent")->transform();
    auto sphere = Sphere("child", {0, 0, 5}, 1, "Default", parent);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance(), 4, 1e-5f);
    // The child sits 5 ahead of its parent, so it is now at z 15 and its surface at 14.
    parent->SetPosition({0, 0, 10});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance(), 14, 1e-5f);
    parent->SetLocalScale({3, 3, 3}); // the child's centre moves to z 25 and its radius grows to 3
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance(), 22, 1e-4f);
    // The parent's scale of 3 makes this a world radius of 6, with the centre still at z 25, so
    // the ray meets it at 19.
    sphere->SetRadius(2);
    // The collider's own answers read the new radius first; the physics scene still sees it.
    EXPECT_NEAR(sphere->bounds().extents().z, 6, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance(), 19, 1e-4f);
    // A new parent carries the collider with it, and moves of the old parent no longer do.
    auto other = SceneObject::Create("other")->transform();
    other->SetPosition({0, 0, 40});
    // With false the child keeps its local position and scale, not its world ones: 5 ahead of the
    // new parent and no longer scaled by 3. Its surface is therefore at 40 + 5 - 2 = 43.
    sphere->transform()->SetParent(other, false);
    parent->SetPosition({0, 0, 100});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance(), 40 + 5 - 2, 1e-4f);
    other->SetPosition({0, 0, 50});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance(), 50 + 5 - 2, 1e-4f);
}

TEST_F(PhysicsQueryTest, SmallMovesAndMovesAwayAreSeenExactly) {
    // Neighbours share the tree's boxes with the moved sphere; every answer is exact all the same.
    for (int i = 0; i < 8; ++i) Sphere("still", {static_cast<float>(i) * 3 - 12, 0, 5}, 1);
    auto sphere = Sphere("moved", {0, 5, 5}, 1);
    RaycastHit hit;
    for (int step = 1; step <= 5; ++step) {
        // Each step is only 0.03, small enough that a search structure might keep its old boxes.
        // The answer must still come from the sphere's exact place.
        sphere->transform()->SetPosition({0, 5, 5 + 0.03f * static_cast<float>(step)});
        ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit)) << step;
        EXPECT_EQ(hit.collider().get(), sphere.get());
        EXPECT_NEAR(hit.distance(), 4 + 0.03f * static_cast<float>(step), 1e-5f) << step;
        // An overlap from beyond it that reaches just past the moved surface sees the move too.
        std::array<Ref<Collider>, 4> results;
        // The centre stays 3 beyond the sphere's centre, so the gap to its surface is 2 and the
        // radius of 2.01 just reaches. Against the position one step earlier the gap would be 2.03
        // and the overlap would be missed.
        EXPECT_EQ(Physics::OverlapSphere({0, 5, 8.0f + 0.03f * static_cast<float>(step)}, 2.01f, results), 1) << step;
    }
    // A large move has to clear the old place as well as fill the new one, so both are asked.
    sphere->transform()->SetPosition({50, 50, 50});
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit));
    ASSERT_TRUE(Physics::Raycast({50, 50, 40}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider().get(), sphere.get());
}

TEST_F(PhysicsQueryTest, SlantedRaysFollowCollidersTheTreeHoldsAfterMoves) {
    // Enough colliders for a tree of several levels; slanted rays take its four-wide walk, which must
    // see every move the tree was refitted for, of a collider itself and of a parent carrying one.
    std::vector<Ref<SphereCollider>> row;
    for (int i = 0; i < 40; ++i) row.push_back(Sphere("row", {static_cast<float>(i % 8) * 4, static_cast<float>(i / 8) * 4, 0}, 1));
    auto parent = SceneObject::Create("parent")->transform();
    auto carried = Sphere("carried", {0, 0, 20}, 1, "Default", parent);
    const Vector3 slant = Vector3(1, 1, 1).normalized();
    RaycastHit hit;
    // The ray starts 10 before the given point, so a unit sphere centred there is met at 9. The
    // narrow window also rejects hits on other spheres further along the ray. The hit is left in
    // the outer variable for the check that follows.
    auto hits = [&](const Vector3& at) {
        return Physics::Raycast(at - slant * 10, slant, hit) && hit.distance() > 8.99f && hit.distance() < 9.01f;
    };
    ASSERT_TRUE(hits({12, 8, 0}));
    EXPECT_EQ(hit.collider().get(), row[19].get());
    row[19]->transform()->SetPosition({60, 60, 60});
    EXPECT_FALSE(hits({12, 8, 0}));
    ASSERT_TRUE(hits({60, 60, 60}));
    EXPECT_EQ(hit.collider().get(), row[19].get());
    // The parent was at the origin, so the carried sphere goes from (0, 0, 20) to (-50, 30, 20)
    // without being touched itself.
    parent->SetPosition({-50, 30, 0});
    EXPECT_FALSE(hits({0, 0, 20}));
    ASSERT_TRUE(hits({-50, 30, 20}));
    EXPECT_EQ(hit.collider().get(), carried.get());
}

TEST_F(PhysicsQueryTest, ClosestPointsAndBoundsOfEachShape) {
    auto box = Make<BoxCollider>("box", {0, 0, 0}, "Default");
    box->SetSize({2, 2, 2});
    // The eighth-turn points a vertical edge along +x, at √2 from the centre, and leaves the faces
    // at distance 1 along the diagonals.
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    auto capsule = Make<CapsuleCollider>("capsule", {0, 0, 0}, "Default");
    // Direction 0 lays the capsule along x. With height 4 and the default radius of 0.5, its inner
    // segment runs from -1.5 to 1.5.
    capsule->SetDirection(0);
    capsule->SetHeight(4);
    auto parent = SceneObject::Create("scaled")->transform();
    // The scale is uneven, but a sphere stays a sphere: its radius takes the largest factor, 0.5 *
    // 2 = 1, on all axes.
    parent->SetLocalScale({2, 1, 1});
    auto sphere = Sphere("sphere", {2, 0, 0}, 0.5f, "Default", parent); // world radius 1

    const float r2 = std::sqrt(2.0f);
    // For the point (3, 1, 0) the nearest segment end is (1.5, 0, 0). The offset (1.5, 1, 0) has
    // length √3.25, and k shortens it to the radius, which gives about (1.92, 0.28, 0).
    const float k = 0.5f / std::sqrt(3.25f);
    struct Case {
        const char* name;
        Collider* collider;
        Vector3 point;
        Vector3 expected;
    };
    // A point inside a shape is its own closest point. Outside points cover a box edge and face,
    // the capsule's side and rounded end, and the sphere.
    const Case cases[] = {
        {"box inside", box.get(), {0.5f, 0.5f, 0.2f}, {0.5f, 0.5f, 0.2f}},
        {"box corner towards +x", box.get(), {3, 0, 0}, {r2, 0, 0}},
        {"box face", box.get(), {2, 0, 2}, {r2 / 2, 0, r2 / 2}},
        {"capsule inside", capsule.get(), {1.8f, 0.1f, 0}, {1.8f, 0.1f, 0}},
        {"capsule side", capsule.get(), {0, 2, 0}, {0, 0.5f, 0}},
        {"capsule cap", capsule.get(), {3, 1, 0}, {1.5f + 1.5f * k, k, 0}},
        {"sphere inside", sphere.get(), {2.5f, 0, 0}, {2.5f, 0, 0}},
        {"sphere outside", sphere.get(), {2, 5, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) ExpectNear(c.collider->ClosestPoint(c.point), c.expected, 1e-5f, c.name);

    ExpectNear(box->bounds().center(), {0, 0, 0}, 1e-5f, "box bounds centre");
    ExpectNear(box->bounds().extents(), {r2, 1, r2}, 1e-5f, "box bounds extents");
    ExpectNear(capsule->bounds().extents(), {2, 0.5f, 0.5f}, 1e-5f, "capsule bounds");
    ExpectNear(sphere->bounds().extents(), {1, 1, 1}, 1e-5f, "sphere bounds");
    // This answers for the axis-aligned bounds, not the turned box; along +x the two happen to
    // meet at √2.
    ExpectNear(box->ClosestPointOnBounds({5, 0, 0}), {r2, 0, 0}, 1e-5f, "closest point on bounds");
}

TEST_F(PhysicsQueryTest, CapsuleHeightNeverBelowTwiceTheRadius) {
    auto capsule = Make<CapsuleCollider>("capsule", {0, 0, 0}, "Default");
    capsule->SetRadius(1);
    // A height of 0.5 is less than the diameter of 2, so it counts as 2 and the capsule becomes a
    // sphere.
    capsule->SetHeight(0.5f);
    ExpectNear(capsule->bounds().extents(), {1, 1, 1}, 1e-5f, "a sphere");
    capsule->transform()->SetLocalScale({1, 3, 2}); // radius 2 (larger cross axis), height 1.5 -> 4
    ExpectNear(capsule->bounds().extents(), {2, 2, 2}, 1e-5f, "scaled");
    // The height is scaled by 3 along y, giving 12 and an extent of 6, while the radius stays at
    // 2.
    capsule->SetHeight(4); // 12 along y
    ExpectNear(capsule->bounds().extents(), {2, 6, 2}, 1e-5f, "scaled height");
    EXPECT_THROW(capsule->SetDirection(3), ArgumentOutOfRangeException);
}

TEST_F(PhysicsQueryTest, OverlapSphereWritesAtMostTheBufferInRegistrationOrder) {
    std::vector<Ref<SphereCollider>> spheres;
    for (int i = 0; i < 25; ++i) {
        float angle = static_cast<float>(i) * 0.7f;
        // The farthest centres are √(25 + 4), about 5.4, from the origin, so each of the 25
        // spheres overlaps the query radius of 10.
        spheres.push_back(Sphere("s", {std::cos(angle) * 5, static_cast<float>(i % 5) - 2, std::sin(angle) * 5}, 1));
    }
    std::array<Ref<Collider>, 20> results;
    // The return value is the number written, not the number found: with 25 in range, a buffer of
    // 20 gives 20. Callers cannot tell from it that some were left out.
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 10, results), 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)], spheres[static_cast<std::size_t>(i)]);

    std::array<Ref<Collider>, 5> small;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 10, small), 5);
    EXPECT_EQ(small[4], spheres[4]);

    spheres[0]->SetEnabled(false);
    spheres[0]->SetEnabled(true);
    // The buffer is larger than the number of spheres, so the full order can be seen: the
    // re-enabled one has moved from first to last.
    std::vector<Ref<Collider>> all(30);
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 10, all), 25);
    EXPECT_EQ(all[0], spheres[1]);
    EXPECT_EQ(all[24], spheres[0]);
}

TEST_F(PhysicsQueryTest, OverlapSphereIncludesTouchingAndHonoursTheMask) {
    // Its surface is exactly 10 from the origin, as is the near face of the box at z -10.5, and
    // both count. The sphere at 11.01 is 0.01 too far.
    auto touching = Sphere("touching", {11, 0, 0}, 1);
    Sphere("apart", {0, 11.01f, 0}, 1);
    auto blast = Sphere("blast", {0, 0, 3}, 1, "Explosion");
    auto box = Make<BoxCollider>("box", {0, 0, -10.5f}, "Default");
    std::vector<Ref<Collider>> results(10);
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 10, results), 3);
    EXPECT_EQ(results[0], touching);
    EXPECT_EQ(results[1], blast);
    EXPECT_EQ(results[2], box);
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 10, results, LayerMask::GetMask("Explosion")), 1);
    EXPECT_EQ(results[0], blast);
    blast->SetIsTrigger(true);
    // Ignoring triggers drops the blast and leaves the touching sphere and the box.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 10, results, Physics::AllLayers, TriggerQuery::Ignore), 2);
}

// The physics scene's answers against every collider tested in turn (their own shapes, registration
// order for ties and overlaps), while colliders and a parent carrying some of them move by small and
// large steps, turn, change size, leave and come back, are destroyed and are added. The scene holds
// about `colliders` at a time, spread so that their density stays the same.
void ExpectQueriesMatchEveryColliderTestedInTurn(int colliders) {
    // The fixed seed repeats the same scene and changes on each run, so a reported round and ray
    // can be found again. A draw added or dropped anywhere shifts all that come after it.
    Random random(11);
    // Edges grow with the cube root, so volume grows with the count: 60 colliders give 1, and 600
    // give about 2.15 and ten times the space.
    const float spread = std::cbrt(static_cast<float>(colliders) / 60.0f);
    auto inCube = [&](float half) {
        half *= spread;
        return Vector3(random.Range(-half, half), random.Range(-half, half), random.Range(-half, half));
    };
    std::vector<Ref<Transform>> parents;
    for (int i = 0; i < 3; ++i) {
        parents.push_back(SceneObject::Create("parent")->transform());
        parents.back()->SetPosition(inCube(10));
        parents.back()->SetRotation(random.rotation());
    }
    const int layers[] = {LayerMask::NameToLayer("Default"), LayerMask::NameToLayer("Weakpoint")};
    // Registered colliders in registration order.
    std::vector<Ref<Collider>> order;
    // Colliders switched off, which queries must not return. They keep their transforms and
    // parents, so they may have moved by the time they return.
    std::vector<Ref<Collider>> disabled;
    int made = 0;
    auto add = [&] {
        // Integer ranges leave out their upper end, so about a third of the colliders get one of
        // the three parents.
        const Ref<Transform> parent = random.Range(0, 3) == 0 ? parents[static_cast<std::size_t>(random.Range(0, 3))] : Ref<Transform>();
        auto object = SceneObject::Create("c", parent);
        object->transform()->SetPosition(inCube(20));
        object->transform()->SetRotation(random.rotation());
        object->SetLayer(layers[random.Range(0, 2)]);
        Ref<Collider> collider;
        // The shapes take turns, so each kind makes up about a third of the starting scene
        // whatever the random numbers are.
        switch (made++ % 3) {
        case 0: {
            auto sphere = object->AddComponent<SphereCollider>();
            sphere->SetRadius(random.Range(0.3f, 2.0f));
            collider = sphere;
            break;
        }
        case 1: {
            auto box = object->AddComponent<BoxCollider>();
            box->SetSize({random.Range(0.3f, 3.0f), random.Range(0.3f, 3.0f), random.Range(0.3f, 3.0f)});
            collider = box;
            break;
        }
        default: {
            auto capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetRadius(random.Range(0.2f, 1.0f));
            capsule->SetHeight(random.Range(1.0f, 4.0f));
            collider = capsule;
        }
        }
        collider->SetIsTrigger(random.Range(0, 5) == 0);
        // The new collider is registered last, so it goes to the end of the list. The comparisons
        // below depend on this list matching the scene's registration order after each change.
        order.push_back(collider);
    };
    auto pick = [&](std::vector<Ref<Collider>>& from) {
        const auto at = from.begin() + random.Range(0, static_cast<int>(from.size()));
        Ref<Collider> c = *at;
        // Erasing keeps the others in order; filling the gap with the last element would be
        // quicker but would break the registration order. The list must not be empty.
        from.erase(at);
        return c;
    };
    // The same filter a query applies, written out plainly: the collider's layer has its bit in
    // the mask, and triggers count only when asked for.
    auto sees = [&](const Collider& c, int mask, bool triggers) {
        return ((static_cast<unsigned>(mask) >> c.owner()->layer()) & 1u) && (triggers || !c.isTrigger());
    };
    for (int i = 0; i < colliders; ++i) add();

    // Each round makes four changes and then queries, so the scene has to absorb several different
    // kinds of change at once.
    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 4; ++change) {
            switch (random.Range(0, 8)) {
            case 0: // a small move, mostly within the tree's loose boxes
                order[static_cast<std::size_t>(random.Range(0, static_cast<int>(order.size())))]->transform()->Translate(inCube(0.05f));
                break;
            case 1: order[static_cast<std::size_t>(random.Range(0, static_cast<int>(order.size())))]->transform()->SetPosition(inCube(20)); break;
            case 2: order[static_cast<std::size_t>(random.Range(0, static_cast<int>(order.size())))]->transform()->SetRotation(random.rotation()); break;
            case 3: {
                // Moves the colliders under this parent without calling anything on them, which is
                // how an outdated position would most easily be missed.
                auto& parent = parents[static_cast<std::size_t>(random.Range(0, 3))];
                if (random.Range(0, 2) == 0)
                    parent->SetPosition(inCube(10));
                else
                    parent->SetRotation(random.rotation());
                break;
            }
            case 4: {
                Ref<Collider> c = order[static_cast<std::size_t>(random.Range(0, static_cast<int>(order.size())))];
                // Only spheres change size; for the other shapes the cast comes back empty and
                // this change does nothing.
                if (auto sphere = c.Cast<SphereCollider>()) sphere->SetRadius(random.Range(0.3f, 2.0f));
                break;
            }
            case 5:
                // Never going below 20 keeps the list filled, which the random picks from it in
                // the other cases and for the rays need.
                if (order.size() > 20) {
                    disabled.push_back(pick(order));
                    disabled.back()->SetEnabled(false);
                }
                break;
            case 6:
                if (!disabled.empty()) {
                    order.push_back(pick(disabled));
                    order.back()->SetEnabled(true); // registered last
                }
                break;
            default:
                // Above 20 one collider is replaced by another, so the count holds; at 20 one is
                // just added. The pick leaves the list before its object is destroyed.
                if (order.size() > 20) Object::DestroyImmediate(pick(order)->owner());
                add();
            }
        }
        for (int ray = 0; ray < 30; ++ray) {
            // Half the rays aim at a collider, so that most of those hit something.
            const Vector3 origin = inCube(25);
            // The length varies from 0.5 to 2 on purpose: distances must come out in world units
            // whatever the length of the direction.
            Vector3 direction = random.onUnitSphere() * random.Range(0.5f, 2.0f);
            if (ray % 2 == 1) {
                const Vector3 target = order[static_cast<std::size_t>(random.Range(0, static_cast<int>(order.size())))]->bounds().center();
                // Without this check an origin right on the target would give a zero direction,
                // which cannot be normalised below.
                if (target != origin) direction = target - origin;
            }
            const float maxDistance = random.Range(5.0f, 80.0f);
            // Masks change every third ray and triggers by pairs within four, so each mix of the
            // two turns up within twelve rays.
            const int mask = ray % 3 == 0 ? LayerMask::GetMask("Weakpoint") : Physics::AllLayers;
            const bool triggers = ray % 4 < 2;
            RaycastHit hit;
            const bool found =
                Physics::Raycast(origin, direction, hit, maxDistance, mask, triggers ? TriggerQuery::Collide : TriggerQuery::Ignore);
            // The shapes are tested directly with a unit vector, so that t is a distance to hold
            // against the limit.
            const Vector3 unit = direction / direction.magnitude();
            Collider* expected = nullptr;
            float best = maxDistance;
            for (const Ref<Collider>& c : order) {
                float t;
                Vector3 n;
                // The first hit is taken even when it lies exactly at the maximum distance. After
                // that only a strictly nearer one replaces it, so a tie stays with the collider
                // registered earlier.
                if (sees(*c, mask, triggers) && c->worldShape().Raycast(origin, unit, best, t, n) && (!expected || t < best)) {
                    best = t;
                    expected = c.get();
                }
            }
            ASSERT_EQ(found, expected != nullptr) << "round " << round << " ray " << ray;
            if (found) {
                EXPECT_EQ(hit.collider().get(), expected) << "round " << round << " ray " << ray;
                // Exact equality is meant: the search may only choose which colliders to test, and
                // the distance must be the one the shape itself gives.
                EXPECT_EQ(hit.distance(), best) << "round " << round << " ray " << ray;
            }
        }
        for (int probe = 0; probe < 5; ++probe) {
            const Vector3 centre = inCube(20);
            const float radius = random.Range(0.5f, 8.0f);
            const int mask = probe % 2 == 0 ? Physics::AllLayers : LayerMask::GetMask("Default");
            // One slot more than there are registered colliders, so a duplicate or stray result
            // would show instead of being cut off by the buffer.
            std::vector<Ref<Collider>> results(order.size() + 1);
            results.resize(static_cast<std::size_t>(Physics::OverlapSphere(centre, radius, results, mask, TriggerQuery::Collide)));
            std::vector<Ref<Collider>> expected;
            for (const Ref<Collider>& c : order)
                if (sees(*c, mask, true) && c->worldShape().Distance(centre) <= radius) expected.push_back(c);
            // Compares contents and order together, so a missing, extra or misplaced collider
            // fails.
            EXPECT_EQ(results, expected) << "round " << round << " probe " << probe;
        }
    }
}

TEST_F(PhysicsQueryTest, QueriesMatchEveryColliderTestedInTurnThroughMovesAddsAndRemoves) {
    // At 60 the spread is 1, so positions use the cube sizes as written.
    ExpectQueriesMatchEveryColliderTestedInTurn(60);
}

// Ten times the colliders at the same density: a tree with a level more.
TEST_F(PhysicsQueryTest, QueriesMatchEveryColliderTestedInTurnInALargerScene) {
    // The cubes grow by about 2.15, colliders then lying within about 43 of the centre, while
    // collider sizes, ray lengths and probe radii stay the same.
    ExpectQueriesMatchEveryColliderTestedInTurn(600);
}

} // namespace

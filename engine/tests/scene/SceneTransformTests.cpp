/*
 * Checks transforms in a parent-child hierarchy: how local and world values follow from each
 * other, what reparenting keeps, how siblings are ordered and when the change counts move. Objects
 * are built by name, changed through their setters and read back. World results are compared with
 * a small tolerance, while the repeated-reparenting test compares exact floats. Many checks build
 * on the state left by the lines above them, so the order within a test matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "engine/tests/ExceptionMessage.h"

using namespace Engine;

namespace {

class TransformTest : public Testing::EngineTest {};

// Allows for the rounding of rotations. The label tells the checks apart, since a failure is
// reported at these shared lines.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Lists the names in sibling order, so one comparison covers both membership and order.
std::vector<std::string> ChildNames(const Ref<Transform>& t) {
    std::vector<std::string> names;
    for (const auto& c : t->children()) names.push_back(c->name());
    return names;
}

TEST_F(TransformTest, WorldValuesComposeThroughRotatedAndScaledParents) {
    auto parent = SceneObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0)); // forward (+z) turns to +x
    parent->SetLocalScale({2, 2, 2});
    auto child = SceneObject::Create("child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});

    // The local (0, 0, 1) is doubled by the parent's scale, turned onto +x as (2, 0, 0) and moved
    // by the parent's position to (12, 0, 0).
    ExpectNear(child->position(), {12, 0, 0}, "position");
    ExpectNear(child->forward(), {1, 0, 0}, "forward");
    ExpectNear(child->right(), {0, 0, -1}, "right");
    ExpectNear(child->up(), {0, 1, 0}, "up");
    ExpectNear(child->lossyScale(), {2, 2, 2}, "lossyScale");
    ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0}, "TransformPoint");
    ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1}, "InverseTransformPoint");
    // A direction is only turned and keeps its length; the vector below is also scaled, giving 2.
    // Neither one adds the parent's position.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0}, "TransformDirection");
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0}, "TransformVector");
    ExpectNear(parent->worldToLocalMatrix().MultiplyPoint3x4(child->position()), {0, 0, 1}, "worldToLocalMatrix");

    child->SetPosition({10, 4, 0});
    // The offset from the parent is (0, 4, 0). The parent's turn about y leaves it alone and its
    // scale halves it to 2.
    ExpectNear(child->localPosition(), {0, 2, 0}, "local from world");
    child->SetRotation(Quaternion::identity());
    // The parent is turned by 90 about y, so facing the world's way takes -90 locally, read back
    // as 270.
    ExpectNear(child->localEulerAngles(), {0, 270, 0}, "local rotation from world");
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValuesAsAsked) {
    auto a = SceneObject::Create("a")->transform();
    a->SetPosition({5, 0, 0});
    a->SetLocalScale({2, 2, 2});
    auto t = SceneObject::Create("t")->transform();
    t->SetPosition({7, 0, 0});

    t->SetParent(a, true);
    ExpectNear(t->position(), {7, 0, 0}, "world kept");
    // The world offset 7 - 5 = 2 is divided by the new parent's scale of 2. The local scale
    // becomes 1 / 2 for the same reason.
    ExpectNear(t->localPosition(), {1, 0, 0}, "local after keeping world");
    ExpectNear(t->localScale(), {0.5f, 0.5f, 0.5f}, "scale kept");
    // With false the local (1, 0, 0) is kept, and without a parent it is also the world position,
    // so the object jumps from 7 to 1.
    t->SetParent(nullptr, false);
    ExpectNear(t->position(), {1, 0, 0}, "local kept");
    EXPECT_FALSE(t->parent());
    // An object without a parent is its own root.
    EXPECT_EQ(t->root(), t);
}

TEST_F(TransformTest, ParkingUnderAnIdentityRootKeepsTheLocalValuesExactly) {
    // A pool parks its instances under an identity root and takes them back, again and again: the
    // values must not drift by the rounding of a world round trip.
    auto parking = SceneObject::Create("parking")->transform();
    auto t = SceneObject::Create("t")->transform();
    // An uneven scale with a turn about three axes is likely to come back rounded if it is
    // recomputed from world values.
    const Vector3 position{1.1f, -2.3f, 0.7f}, scale{2, 3, 0.3f};
    const Quaternion rotation = Quaternion::Euler(33, 71, -12);
    t->SetLocalPosition(position);
    t->SetLocalRotation(rotation);
    t->SetLocalScale(scale);
    // An error too small to matter in one trip can add up over fifty.
    for (int i = 0; i < 50; ++i) {
        t->SetParent(parking, true);
        t->SetParent(nullptr, true);
    }
    // Component by component: the vectors' own equality forgives small differences.
    auto same = [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    const Quaternion r = t->localRotation();
    EXPECT_TRUE(same(t->localPosition(), position));
    // The same rotation can also be written with all four signs flipped; this comparison would
    // reject that form too.
    EXPECT_TRUE(r.x == rotation.x && r.y == rotation.y && r.z == rotation.z && r.w == rotation.w);
    EXPECT_TRUE(same(t->localScale(), scale));
}

TEST_F(TransformTest, ChildrenAndSiblingOrder) {
    auto p = SceneObject::Create("p")->transform();
    for (const char* n : {"a", "b", "c", "d"}) SceneObject::Create(n, p);
    EXPECT_EQ(p->childCount(), 4);
    EXPECT_EQ(p->GetChild(2)->name(), "c");
    // Valid indices are 0 to 3, so the child count itself is the first one out of range.
    EXPECT_EQ(Testing::MessageOf<ArgumentOutOfRangeException>([&] { p->GetChild(4); }), "Transform child out of bounds");

    p->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"d", "a", "b", "c"}));
    p->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The index is the place after the move: with a taken out, b, c, d remain, and putting it in
    // at 2 gives b, c, a, d.
    p->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(p->Find("a")->GetSiblingIndex(), 2);
    p->Find("b")->SetSiblingIndex(99); // clamped
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"c", "a", "d", "b"}));
    EXPECT_TRUE(p->Find("d")->IsChildOf(p));

    // Root objects keep an order in their scene too.
    auto second = SceneObject::Create("second");
    second->transform()->SetAsFirstSibling();
    // The object p is already a root of this scene, so the new object has to move ahead of it.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootObjects().front(), second);
}

TEST_F(TransformTest, RotateLookAtAndEulerAngles) {
    auto t = SceneObject::Create("t")->transform();
    t->SetLocalEulerAngles({0, -90, 370});
    // -90 wraps to 270 and 370 to 10.
    EXPECT_EQ(t->localEulerAngles(), Vector3(0, 270, 10)); // read back as set, in [0, 360)
    t->SetLocalRotation(Quaternion::identity());
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0}, "Rotate about own up");
    // Forward lies on world x after the turn above, so this rolls the object about its own
    // forward.
    t->Rotate({1, 0, 0}, 90, Space::World);
    ExpectNear(t->forward(), {1, 0, 0}, "Rotate about world x keeps a forward on x");
    ExpectNear(t->up(), {0, 0, 1}, "and turns up to +z");

    t->SetPosition({0, 0, 0});
    t->LookAt(Vector3(0, 0, -5));
    ExpectNear(t->forward(), {0, 0, -1}, "LookAt");
    // The object now faces world -z, so two units along its own +z lead to z = -2.
    t->Translate({0, 0, 2});
    ExpectNear(t->position(), {0, 0, -2}, "Translate in own space");
    // A quarter turn about y takes +z to +x and therefore -z to -x: (0, 0, -2) ends at (-2, 0, 0).
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t->position(), {-2, 0, 0}, "RotateAround");
}

} // namespace

namespace {

// Compares the counts only for having changed, not by how much, so a setter may advance them by
// more than one.
TEST_F(TransformTest, WorldChangeCountsAdvanceWithTheTransformAndItsAncestors) {
    auto parent = SceneObject::Create("parent")->transform();
    auto child = SceneObject::Create("child", parent)->transform();
    auto other = SceneObject::Create("other")->transform();
    struct Step {
        const char* name;
        std::function<void()> change;
        bool childLocal, childWorld;
    };
    // The rows run in order on the same three objects. The row for the old parent relies on the
    // reparenting before it, and the last row shows that reading a position does not advance the
    // counts.
    const Step steps[] = {
        {"parent moved", [&] { parent->SetPosition({1, 0, 0}); }, false, true},
        {"parent turned", [&] { parent->SetEulerAngles({0, 30, 0}); }, false, true},
        {"parent scaled", [&] { parent->SetLocalScale({2, 2, 2}); }, false, true},
        {"child moved", [&] { child->SetLocalPosition({0, 1, 0}); }, true, true},
        {"child rotated", [&] { child->SetLocalRotation(Quaternion::Euler(10, 0, 0)); }, true, true},
        {"child reparented", [&] { child->SetParent(other); }, true, true},
        {"old parent moved", [&] { parent->SetPosition({5, 0, 0}); }, false, false},
        {"read only", [&] { (void)child->position(); }, false, false},
    };
    for (const Step& s : steps) {
        // Read anew for each row, so a change made by an earlier row cannot count for this one.
        auto local = child->localChangeCount(), world = child->worldChangeCount();
        s.change();
        EXPECT_EQ(child->localChangeCount() != local, s.childLocal) << s.name;
        EXPECT_EQ(child->worldChangeCount() != world, s.childWorld) << s.name;
    }
}

} // namespace

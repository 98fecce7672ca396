/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position turn into its local
 * rect and its world corners, and when a change of size is reported. The tests build children
 * under one root of known size, so the expected numbers can be worked out by hand. In each axis
 * the size is the parent's size times the anchor span plus the size delta, and the rect is
 * measured from the pivot. The last tests cover the notification of size changes and the record of
 * which object drives which properties.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class RectTransformTest : public Testing::EngineTest {
protected:
    // An 800 x 600 root rectangle whose lower-left corner is at the world origin.
    void SetUp() override {
        EngineTest::SetUp();
        root = SceneObject::CreateUI("root")->rectTransform();
        root->SetSizeDelta({800, 600});
        // The position is that of the pivot in the middle: 400 - 800 / 2 = 0 and 300 - 600 / 2 =
        // 0. World corners can therefore be read as distances from the root's lower-left corner.
        root->SetAnchoredPosition({400, 300});
    }
    Ref<RectTransform> Child(const Ref<RectTransform>& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                             Vector2 sizeDelta, Vector2 anchoredPosition) {
        auto rect = SceneObject::CreateUI("child", parent)->rectTransform();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        // Size delta and position are relative to the anchors and the pivot, so they are set after
        // them.
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }
    static void ExpectCorners(const Ref<RectTransform>& rect, const std::array<Vector2, 4>& expected,
                              const std::string& label) {
        auto corners = rect->GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            // The tolerance takes up the float rounding that scale and rotation bring in.
            EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << label << " corner " << i;
            EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << label << " corner " << i;
        }
    }
    Ref<RectTransform> root;
};

struct RectCase {
    const char* name;
    int parent; // index of an earlier case, -1 for the root
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector3 scale;
    float rotationZ;
    // Starts at minus pivot times size and ignores scale and rotation. For "stretched with insets"
    // the size is 800 - 20 = 780 by 600 - 40 = 560, and the origin is (-390, -280).
    Rect rect;                          // expected, in its own space
    // The names hold in the rectangle's own space. Turned by 90 degrees, the bottom-left (-50,
    // -10) becomes (10, -50), which around the centre (400, 300) is (410, 250).
    std::array<Vector2, 4> corners;     // expected world corners: bottom-left, top-left, top-right, bottom-right
};

TEST_F(RectTransformTest, NestedRectanglesMatchHandComputedRectsAndWorldCorners) {
    // Scale acts around the pivot. In the third case the pivot is at (450, 350), the bottom-right
    // corner, and 200 x 100 scaled by (2, 0.5) covers 400 x 50, so x runs from 50 to 450 and y
    // from 350 to 400. Its child in the fifth case has scale 1 and an unscaled rect, yet the same
    // world corners.
    const std::vector<RectCase> cases = {
        {"stretched with insets", -1, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {1, 1, 1}, 0,
         Rect(-390, -280, 780, 560), {{{10, 20}, {10, 580}, {790, 580}, {790, 20}}}},
        // Layout space: (x 10, y 20, 100 x 50) from the top-left corner.
        {"top-left anchored", -1, {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {1, 1, 1}, 0,
         Rect(0, -50, 100, 50), {{{10, 530}, {10, 580}, {110, 580}, {110, 530}}}},
        {"scaled, pivot bottom-right", -1, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {200, 100}, {50, 50}, {2, 0.5f, 1}, 0,
         Rect(-200, 0, 200, 100), {{{50, 350}, {50, 400}, {450, 400}, {450, 350}}}},
        {"row stretched inside the inset one", 0, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 40}, {0, 10}, {1, 1, 1}, 0,
         Rect(-390, -20, 780, 40), {{{10, 290}, {10, 330}, {790, 330}, {790, 290}}}},
        {"filling the scaled one", 2, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1, 1}, 0,
         Rect(-100, -50, 200, 100), {{{50, 350}, {50, 400}, {450, 400}, {450, 350}}}},
        {"turned a quarter", -1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 20}, {0, 0}, {1, 1, 1}, 90,
         Rect(-50, -10, 100, 20), {{{410, 250}, {390, 250}, {390, 350}, {410, 350}}}},
    };
    std::vector<Ref<RectTransform>> made;
    for (const auto& c : cases) {
        // Parents are looked up by position among those already made, so a case must come after
        // its parent. Inserting or moving a case shifts these indexes and the ones used after the
        // loop.
        auto parent = c.parent < 0 ? root : made[static_cast<std::size_t>(c.parent)];
        auto rect = Child(parent, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
        rect->SetLocalScale(c.scale);
        rect->SetLocalEulerAngles({0, 0, c.rotationZ});
        made.push_back(rect);
        Rect r = rect->rect();
        EXPECT_NEAR(r.x(), c.rect.x(), 1e-3f) << c.name;
        EXPECT_NEAR(r.y(), c.rect.y(), 1e-3f) << c.name;
        EXPECT_NEAR(r.width(), c.rect.width(), 1e-3f) << c.name;
        EXPECT_NEAR(r.height(), c.rect.height(), 1e-3f) << c.name;
        ExpectCorners(rect, c.corners, c.name);
    }
    // A rectangle follows its parent at once.
    root->SetSizeDelta({1000, 600});
    // 1000 - 20 = 980, and the row inside spans all of it. The rectangle with both anchors on one
    // point keeps its 100.
    EXPECT_FLOAT_EQ(made[0]->rect().width(), 980);
    EXPECT_FLOAT_EQ(made[3]->rect().width(), 980);
    EXPECT_FLOAT_EQ(made[1]->rect().width(), 100);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAndInsetFromParentEdge) {
    auto stretched = Child(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    // The anchors span the full 800, so a width of 500 needs a delta of 500 - 800 = -300. Where
    // the anchors coincide, as below, the delta is the size itself.
    EXPECT_EQ(stretched->sizeDelta(), Vector2(-300, 0));
    EXPECT_FLOAT_EQ(stretched->rect().width(), 500);

    auto fixed = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    fixed->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 70);
    EXPECT_EQ(fixed->sizeDelta(), Vector2(10, 70));

    auto edge = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 30, 120);
    edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
    EXPECT_EQ(edge->anchorMin(), Vector2(1, 1));
    // Both anchors move to the chosen edge, and the pivot lies an inset plus half the size inside
    // it: -(30 + 60) = -90 and -(15 + 30) = -45.
    EXPECT_EQ(edge->anchoredPosition(), Vector2(-90, -45));
    ExpectCorners(edge, {{{650, 525}, {650, 585}, {770, 585}, {770, 525}}}, "right-top");
    // The opposite edges replace the earlier anchors, size and position, so nothing of the
    // right-top placement remains.
    edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 20);
    edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 6, 30);
    ExpectCorners(edge, {{{5, 6}, {5, 36}, {25, 36}, {25, 6}}}, "left-bottom");
}

TEST_F(RectTransformTest, OffsetsAndAnchoredPositionDescribeTheSameRectangle) {
    struct OffsetCase {
        Vector2 pivot, offsetMin, offsetMax, sizeDelta, anchoredPosition;
    };
    // The size delta is offsetMax - offsetMin, and the position is offsetMin plus pivot times that
    // delta. In the second case the delta is (-40, -60), so the position is (10 - 10, 20 - 45) =
    // (0, -25).
    const std::vector<OffsetCase> cases = {
        {{0.5f, 0.5f}, {10, 20}, {-30, -40}, {-40, -60}, {-10, -10}},
        {{0.25f, 0.75f}, {10, 20}, {-30, -40}, {-40, -60}, {0, -25}},
        {{0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        auto rect = Child(root, {0, 0}, {1, 1}, c.pivot, {0, 0}, {0, 0});
        // Each setter moves one corner and must leave the other in place, although both change the
        // size delta and the position. Reading both offsets back would show a corner that had
        // slipped.
        rect->SetOffsetMin(c.offsetMin);
        rect->SetOffsetMax(c.offsetMax);
        EXPECT_EQ(rect->sizeDelta(), c.sizeDelta);
        EXPECT_EQ(rect->anchoredPosition(), c.anchoredPosition);
        EXPECT_EQ(rect->offsetMin(), c.offsetMin);
        EXPECT_EQ(rect->offsetMax(), c.offsetMax);
        auto corners = rect->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.offsetMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.offsetMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, 800 + c.offsetMax.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, 600 + c.offsetMax.y, 1e-3f);
    }
    // Local position and anchored position move together.
    auto rect = Child(root, {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20});
    // The anchor at the root's top-left is (-400, 300) from the root's pivot; adding (10, -20)
    // gives (-390, 280).
    EXPECT_EQ(rect->localPosition(), Vector3(-390, 280, 0));
    rect->SetLocalPosition({-380, 270, 5});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(20, -30));
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, 5);
}

class SizeWatcher : public Behaviour {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, DimensionChangesReachTheRectanglesWhoseSizeChanged) {
    auto panel = Child(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto stretched = Child(panel, {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 30}, {0, 0});
    auto fixed = Child(panel, {0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 30}, {0, 0});
    // The watchers are added after the layout is built, so their counts start at zero with the
    // sizes already settled.
    auto onPanel = panel->sceneObject()->AddComponent<SizeWatcher>();
    auto onStretched = stretched->sceneObject()->AddComponent<SizeWatcher>();
    auto onFixed = fixed->sceneObject()->AddComponent<SizeWatcher>();

    root->SetSizeDelta({900, 600});
    EXPECT_EQ(onPanel->changes, 1);
    EXPECT_EQ(onStretched->changes, 1);
    // Fixed has both anchors in one corner, so the wider parent does not alter its 40 x 30.
    EXPECT_EQ(onFixed->changes, 0);
    root->SetAnchoredPosition({0, 0}); // moves, same size
    // A new pivot shifts the rect's origin but not its width or height, so no call is made.
    panel->SetPivot({0, 0});
    EXPECT_EQ(onPanel->changes, 1);

    auto small = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    // With false the local layout values are kept, not the world placement. The width then follows
    // the new parent, from 900 to 100, which is the second change.
    stretched->SetParent(small, false);
    EXPECT_EQ(onStretched->changes, 2);
    EXPECT_FLOAT_EQ(stretched->rect().width(), 100);

    // Inactive objects are not told, and later changes are measured from the last size seen.
    stretched->sceneObject()->SetActive(false);
    small->SetSizeDelta({50, 50});
    stretched->sceneObject()->SetActive(true);
    // The fall from 100 to 50 while inactive is not reported, nor is it made up for on
    // reactivation. This call alters only the parent's height, and stretched has both anchors at y
    // 0, so it stays 50 x 30. A count of 3 would mean the missed change had been reported late.
    small->SetSizeDelta({50, 80});
    EXPECT_EQ(onStretched->changes, 2);
}

TEST_F(RectTransformTest, TheDrivenPropertiesRecordIsKeptAndCleared) {
    auto rect = Child(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto driver = root->sceneObject()->AddComponent<SizeWatcher>();
    DrivenRectTracker tracker;
    // The watcher serves here only as the object named as driver. The flags combine, and the
    // rectangle must report exactly this set.
    tracker.Add(driver.get(), rect, DrivenProperties::Anchors | DrivenProperties::SizeDeltaX);
    EXPECT_EQ(rect->drivenProperties(), DrivenProperties::Anchors | DrivenProperties::SizeDeltaX);
    EXPECT_EQ(rect->drivenByObject(), Ref<Object>(driver));
    // Clearing the tracker also wipes the record on the rectangle, not just the tracker's own
    // list.
    tracker.Clear();
    EXPECT_EQ(rect->drivenProperties(), DrivenProperties::None);
    EXPECT_EQ(tracker.count(), 0u);
}

} // namespace

/*
 * Checks the flex-box group's placements and reported sizes against numbers worked out by hand.
 * The fixture builds a 100 x 100 group; each test adds children, sets properties, forces a rebuild
 * and then reads the corners in top-down coordinates. Setting a property is not enough for a
 * check: the positions are read after the next Layout call. Several tests change the same group
 * step by step, so later expectations build on the earlier settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "ui/layouts/FlexBoxLayoutGroup.h"
#include "ui/layouts/LayoutBreakLineAfterMe.h"
#include "ui/layouts/LayoutOrder.h"
#include "ui/layouts/LayoutPutMeInNewLine.h"

using namespace ZEV::Layouts;
using Engine::RectTransform;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

class FlexBoxTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, before any scene object is created.
        EngineTest::SetUp();
        auto object = SceneObject::CreateUI("Flex");
        rect = object->rectTransform();
        rect->SetSizeDelta({100, 100});
        group = object->AddComponent<FlexBoxLayoutGroup>();
    }
    // Adds a child at the end of the group and records it, so `children[i]` is the i-th one
    // created. The centred default pivot makes TopLeft depend on both position and size.
    Ref<RectTransform> Child(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        auto child = SceneObject::CreateUI("Child" + std::to_string(children.size()), rect)->rectTransform();
        child->SetSizeDelta(size);
        child->SetPivot(pivot);
        children.push_back(child);
        return child;
    }
    void Layout() { Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect); }
    // The child's top-left corner in the group's top-down space.
    static Vector2 TopLeft(const Ref<RectTransform>& child) {
        // The anchored position belongs to the pivot and has y pointing up. For a 40 x 20 child
        // with a centred pivot at (60, -10) the corner is 60 - 20 = 40 and 10 - 10 = 0.
        const Vector2 a = child->anchoredPosition();
        const Vector2 size = child->rect().size();
        return {a.x - size.x * child->pivot().x, -a.y - size.y * (1 - child->pivot().y)};
    }

    Ref<RectTransform> rect;
    Ref<FlexBoxLayoutGroup> group;
    std::vector<Ref<RectTransform>> children;
};

// Two children take 80 of the 100 units and the third would need 120, so it wraps below the first
// line, whose height is that of its tallest child, 20. The lines add up to 20 + 10 = 30, while the
// reported width matches the group's 100 and not the 80 in use.
TEST_F(FlexBoxTest, RowsWrapAndReportTheirHeight) {
    Child({40, 10});
    Child({40, 20});
    auto third = Child({40, 10});
    Layout();
    EXPECT_EQ(TopLeft(children[1]), Vector2(40, 0));
    EXPECT_EQ(TopLeft(third), Vector2(0, 20));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 100);

    group->SetDistanceBetweenLines(5);
    Layout();
    EXPECT_EQ(TopLeft(third), Vector2(0, 25));
    // The distance counts once per line here: 30 + 2 * 5.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 40);
}

TEST_F(FlexBoxTest, LineBreakModifiers) {
    group->SetFlexWrap(FlexWrap::NoWrap);
    Child({40, 10});
    auto second = Child({40, 10});
    auto third = Child({40, 10});
    third->sceneObject()->AddComponent<LayoutPutMeInNewLine>();
    auto fourth = Child({40, 10});
    Layout();
    EXPECT_EQ(TopLeft(third), Vector2(80, 0)); // NoWrap: past the width, modifier ignored
    EXPECT_EQ(TopLeft(fourth), Vector2(120, 0));

    // Unlike LayoutPutMeInNewLine, this modifier also breaks the line under NoWrap. The third
    // child drops below a first line of height 10.
    second->sceneObject()->AddComponent<LayoutBreakLineAfterMe>();
    Layout();
    EXPECT_EQ(TopLeft(third), Vector2(0, 10));

    // Wrapping: a marked first child of a line stays; a child wider than the group stays on an empty line.
    group->SetFlexWrap(FlexWrap::Wrap);
    // The first child already begins a line, so its mark must not leave an empty line above it. At
    // 140 wide it fills that line alone and pushes the second child to y 10. The third has two
    // reasons to break, its own mark and the one on the second child, and still moves down by a
    // single line.
    children[0]->sceneObject()->AddComponent<LayoutPutMeInNewLine>();
    children[0]->SetSizeDelta({140, 10});
    Layout();
    EXPECT_EQ(TopLeft(children[0]), Vector2(0, 0));
    EXPECT_EQ(TopLeft(second), Vector2(0, 10));
    EXPECT_EQ(TopLeft(third), Vector2(0, 20));
    EXPECT_EQ(TopLeft(fourth), Vector2(40, 20));
}

TEST_F(FlexBoxTest, JustifyContentOfOneChildAndReversedRows) {
    auto only = Child({40, 10});
    // One 40-wide child leaves 60 free. SpaceBetween has no gap to fill and stays at 0;
    // SpaceAround and SpaceEvenly both put half of the 60, 30, before the child.
    const std::vector<std::pair<JustifyContent, float>> cases = {{JustifyContent::SpaceBetween, 0},
                                                                 {JustifyContent::SpaceAround, 30},
                                                                 {JustifyContent::SpaceEvenly, 30},
                                                                 {JustifyContent::FlexEnd, 60},
                                                                 {JustifyContent::Center, 30}};
    for (auto [justify, x] : cases) {
        group->SetJustifyContent(justify);
        Layout();
        EXPECT_FLOAT_EQ(TopLeft(only).x, x) << static_cast<int>(justify);
    }

    auto second = Child({20, 10});
    // The main axis now starts at the right edge: the first child spans 60 to 100 and the second
    // 40 to 60. FlexEnd moves the pair to the left edge, and SpaceBetween puts the 40 free units
    // between them.
    group->SetFlexDirection(FlexDirection::RowReverse);
    group->SetJustifyContent(JustifyContent::FlexStart);
    Layout();
    EXPECT_FLOAT_EQ(TopLeft(only).x, 60);
    EXPECT_FLOAT_EQ(TopLeft(second).x, 40);
    group->SetJustifyContent(JustifyContent::FlexEnd);
    Layout();
    EXPECT_FLOAT_EQ(TopLeft(only).x, 20);
    EXPECT_FLOAT_EQ(TopLeft(second).x, 0);
    group->SetJustifyContent(JustifyContent::SpaceBetween);
    Layout();
    EXPECT_FLOAT_EQ(TopLeft(only).x, 60);
    EXPECT_FLOAT_EQ(TopLeft(second).x, 0);
}

// `c` comes first through its order of -1. `a` and `b` tie at 0 and must keep their creation
// order, whether the 0 comes from a component or from having none.
TEST_F(FlexBoxTest, LayoutOrderSortsStably) {
    auto a = Child({10, 10});
    auto b = Child({10, 10});
    auto c = Child({10, 10});
    c->sceneObject()->AddComponent<LayoutOrder>()->SetOrder(-1);
    b->sceneObject()->AddComponent<LayoutOrder>(); // order 0, as a child without one
    Layout();
    EXPECT_FLOAT_EQ(TopLeft(c).x, 0);
    EXPECT_FLOAT_EQ(TopLeft(a).x, 10);
    EXPECT_FLOAT_EQ(TopLeft(b).x, 20);
}

// The first line lies at the bottom, from 80 to 100, and the second above it, from 70 to 80. The
// start of the cross axis is the bottom as well, so the 10-high first child rests at 90 and not at
// 80.
TEST_F(FlexBoxTest, WrapReverseStartsAtTheBottomAndAlignsInsideTheLine) {
    group->SetFlexWrap(FlexWrap::WrapReverse);
    auto first = Child({40, 10});
    auto tall = Child({40, 20});
    auto third = Child({40, 10});
    Layout();
    EXPECT_EQ(TopLeft(first), Vector2(0, 90));
    EXPECT_EQ(TopLeft(tall), Vector2(40, 80));
    EXPECT_EQ(TopLeft(third), Vector2(0, 70));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 70);

    // The end of the reversed cross axis is the line's top, 80. Centring leaves half of the spare
    // 10 units above the child: 85.
    group->SetAlignItems(AlignItems::FlexEnd);
    Layout();
    EXPECT_FLOAT_EQ(TopLeft(first).y, 80);
    group->SetAlignItems(AlignItems::Center);
    Layout();
    EXPECT_FLOAT_EQ(TopLeft(first).y, 85);
}

TEST_F(FlexBoxTest, StretchedChildrenSpanTheirLineWhateverThePivot) {
    group->SetAlignItems(AlignItems::Stretch);
    auto tall = Child({20, 30});
    auto low = Child({20, 10}, {0, 0});
    auto mid = Child({20, 10}, {0.5f, 0.5f});
    auto high = Child({20, 10}, {1, 1});
    // The five widths fill exactly 100, so all share one line of height 30. This child has no
    // height of its own, so no scale factor could stretch it; the size has to be set, and the
    // scale must stay 1.
    auto flat = Child({20, 0});
    for (auto wrap : {FlexWrap::Wrap, FlexWrap::WrapReverse}) {
        group->SetFlexWrap(wrap);
        Layout();
        // In reverse the single line of height 30 lies at the bottom and begins at 100 - 30 = 70.
        const float top = wrap == FlexWrap::Wrap ? 0 : 70;
        for (const auto& child : {tall, low, mid, high, flat}) {
            EXPECT_FLOAT_EQ(TopLeft(child).y, top) << child->sceneObject()->name();
            EXPECT_FLOAT_EQ(child->rect().height(), 30) << child->sceneObject()->name();
            EXPECT_EQ(child->localScale().y, 1);
        }
    }
}

TEST_F(FlexBoxTest, ValuesOutsideTheEnumerationsFail) {
    Child({10, 10});
    // The setter stands outside the try block: it accepts the value, and the failure is expected
    // from the layout pass.
    group->SetFlexDirection(static_cast<FlexDirection>(9));
    try {
        Layout();
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Wrong direction: 9");
    }
    // A valid direction has to come back first, or the next pass would stop at the direction again
    // and not reach the alignment.
    group->SetFlexDirection(FlexDirection::Column);
    group->SetAlignItems(static_cast<AlignItems>(9));
    try {
        Layout();
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("'Wrong alignItems 9'"), std::string::npos) << e.what();
    }
}

} // namespace

/*
 * Checks two layout groups on real scene objects. The first fixture builds a 300 x 200 grid, adds
 * children at a known wrong position, forces a rebuild and compares where they end up. The second
 * pairs a vertical layout group with a wrapper that creates elements from an adapter, reads their
 * rectangles back and probes how long after an adapter change a flush still rebuilds. Both
 * fixtures make their objects anew in SetUp, after the base fixture has run its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "ui/layouts/LayoutPutMeInNewLine.h"
#include "ui/layouts/TightGridLayoutGroup.h"
#include "ui/layouts/UniformListAdapter.h"
#include "ui/layouts/UnityLayoutWrapper.h"
#include "ui/tests/layouts/LayoutFakes.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::RectTransform;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

class TightGridGroupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = SceneObject::CreateUI("Grid");
        rect = object->rectTransform();
        rect->SetSizeDelta({300, 200});
        group = object->AddComponent<TightGridLayoutGroup>();
    }
    // The start position (-7, 7) is a marker: a child still there after a rebuild was not placed
    // by the group. Pivot and anchors sit at the top-left, so the anchored position is directly
    // the offset between the two top-left corners.
    Ref<RectTransform> Child(Vector2 size) {
        auto child = SceneObject::CreateUI("Child", rect)->rectTransform();
        child->SetSizeDelta(size);
        child->SetPivot({0, 1});
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetAnchoredPosition({-7, 7});
        return child;
    }
    // Anchored positions have y pointing up; negating it lets the expectations read as distance
    // down from the grid's top.
    static Vector2 TopLeft(const Ref<RectTransform>& child) {
        return {child->anchoredPosition().x, -child->anchoredPosition().y};
    }
    void Layout() { Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect); }

    Ref<RectTransform> rect;
    Ref<TightGridLayoutGroup> group;
};

// Neither cell dimension is set here, and a rebuild must then leave the child at its marker
// position.
TEST_F(TightGridGroupTest, ANewGroupLeavesItsChildrenAndReportsNoSize) {
    auto child = Child({100, 100});
    Layout();
    EXPECT_EQ(child->anchoredPosition(), Vector2(-7, 7));
    EXPECT_FLOAT_EQ(group->preferredWidth(), 0);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 0);
    EXPECT_TRUE(group->Data().Elements.empty());
}

TEST_F(TightGridGroupTest, PlacesActiveChildrenAndFollowsEnabledModifiers) {
    group->SetCellWidth(100);
    group->SetCellHeight(100);
    auto a = Child({100, 100});
    auto hidden = Child({100, 100});
    hidden->sceneObject()->SetActive(false);
    auto b = Child({100, 100});
    auto c = Child({100, 100});
    auto marker = c->sceneObject()->AddComponent<LayoutPutMeInNewLine>();
    marker->Setup(false);
    // The height of 200 holds two cells of 100, so a and b fill the first column and c opens the
    // second at x = 100; two columns give the preferred width of 200. The inactive child takes no
    // cell and no entry in Data().
    Layout();
    EXPECT_EQ(TopLeft(a), Vector2(0, 0));
    EXPECT_EQ(hidden->anchoredPosition(), Vector2(-7, 7));
    EXPECT_EQ(TopLeft(b), Vector2(0, 100));
    EXPECT_EQ(TopLeft(c), Vector2(100, 0)); // the disabled marker changes nothing
    EXPECT_FLOAT_EQ(group->preferredWidth(), 200);
    EXPECT_EQ(group->Data().Elements.size(), 3u);

    // Enabled, on a child at the second line, it starts a fresh column.
    auto d = Child({100, 100});
    // Without the marker, d would take the free cell at (100, 100).
    d->sceneObject()->AddComponent<LayoutPutMeInNewLine>();
    Layout();
    EXPECT_EQ(TopLeft(d), Vector2(200, 0));

    // A width of 300 now gives three cells per row, so d begins the second row. Its marker adds no
    // further row there, which keeps the height at 200.
    group->SetFillDirection(TightGridLayoutGenerator::Direction::Vertical);
    Layout();
    EXPECT_EQ(TopLeft(b), Vector2(100, 0));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 200);
}

TEST_F(TightGridGroupTest, TheInnerCacheServesSizesAndValuesOnly) {
    auto child = Child({30, 40});
    child->sceneObject()->AddComponent<LayoutPutMeInNewLine>();
    std::vector<Ref<RectTransform>> children{child};
    TightGridLayoutGroup::InnerCache source(children);
    EXPECT_EQ(source.Count(), 1);
    EXPECT_EQ(source.GetElementSize(0), Vector2(30, 40));
    EXPECT_TRUE(source.HasElementValue(0, LayoutPutMeInNewLine::MARKER_KEY));
    EXPECT_FALSE(source.HasElementValue(0, "other"));
    EXPECT_FALSE(source.HasElementValue(1, LayoutPutMeInNewLine::MARKER_KEY));
    // A value may be stored for a position beyond Count(). The second write under the same key
    // replaces the first, and a position without values yields an empty one instead of throwing.
    source.SetItemValue(1, "k", ZEV::Base::Boxed(1));
    source.SetItemValue(1, "k", ZEV::Base::Boxed(2));
    ASSERT_NE(source.GetElementValue(1, "k").TryGet<int>(), nullptr);
    EXPECT_EQ(*source.GetElementValue(1, "k").TryGet<int>(), 2);
    EXPECT_FALSE(source.GetElementValue(2, "k").HasValue());
    EXPECT_THROW(source.Pop(0), Engine::NotImplementedException);
    EXPECT_THROW(source.Push(child), Engine::NotImplementedException);
}

class LayoutWrapperTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cell = MakeTemplate("Cell", 100, 40);
        auto object = SceneObject::CreateUI("Wrapper");
        object->rectTransform()->SetSizeDelta({100, 400});
        group = object->AddComponent<Engine::VerticalLayoutGroup>();
        wrapper = object->AddComponent<UnityLayoutWrapper>();
    }
    void Show(int count) {
        wrapper->Setup(std::make_shared<UniformListAdapter<std::string>>(
            cell->sceneObject(), std::vector<std::string>(count), false));
    }
    ElementRef Element(int position) const { return wrapper->CreatedElements().at(position).RectTransform(); }

    ElementRef cell;
    Ref<Engine::VerticalLayoutGroup> group;
    Ref<UnityLayoutWrapper> wrapper;
};

TEST_F(LayoutWrapperTest, CreatesEveryElementAndReadsItsRectangleBack) {
    Show(3);
    ASSERT_EQ(wrapper->CreatedElements().size(), 3u);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(Element(p)->GetSiblingIndex(), p);

    // The rectangle follows from the pivot: left is 60 - 0.5 * 100 = 10, and top is 30 - 0.5 * 40
    // = 10 once y is turned downwards.
    auto first = Element(0);
    first->SetPivot({0.5f, 0.5f});
    first->SetAnchoredPosition({60, -30});
    first->SetSizeDelta({100, 40});
    EXPECT_EQ(wrapper->GetRectForElement(0), Engine::Rect(10, 10, 100, 40));

    // Position 2 was created and then lost its object, which is reported differently from position
    // 3, which never existed.
    Engine::Object::DestroyImmediate(Element(2)->sceneObject());
    try {
        wrapper->GetRectForElement(2);
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Wrong element position: 2");
    }
    EXPECT_THROW(wrapper->GetRectForElement(3), Engine::ArgumentOutOfRangeException);
    Show(2); // the destroyed element is not handed back
    EXPECT_EQ(wrapper->CreatedElements().size(), 2u);
}

TEST_F(LayoutWrapperTest, FlushChangesRebuildsOnlyRightAfterAnAdapterChange) {
    Show(2);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(wrapper->rectTransform());
    const float placed = wrapper->GetRectForElement(1).y();
    ASSERT_GT(placed, 0);
    // Displaces the second element by hand and tells whether the flush put it back. The check that
    // `placed` is positive matters here: an offset of zero could not be told from the displaced
    // one.
    auto movedBack = [&] {
        Element(1)->SetAnchoredPosition({0, 0});
        wrapper->FlushChanges();
        return wrapper->GetRectForElement(1).y() == placed;
    };
    Show(2);
    EXPECT_TRUE(movedBack());
    Show(2);
    Frames(1);
    EXPECT_TRUE(movedBack());
    // The window covers the frame of the change and the next one; two frames later the flush
    // leaves the displaced element alone. Show() comes before each probe to open a new window.
    Show(2);
    Frames(2);
    EXPECT_FALSE(movedBack());
}

} // namespace

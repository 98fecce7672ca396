/*
 * Tests the recycling layout, which creates elements just for the part of a list that touches the
 * viewport. A test attaches a generator to the layout object, shows a list of sizes, moves the
 * content and steps a frame, then looks at which positions exist. The expected set comes from
 * fixed numbers or from a brute-force version of the visibility rule that walks all generated
 * rectangles. Further tests cover forced elements, a missing generator or parent, and the bound on
 * live elements while scrolling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/testing/EngineTest.h"
#include "ui/layouts/HorizontalRecycleLayoutGenerator.h"
#include "ui/layouts/RecycleLayout.h"
#include "ui/layouts/TightGridLayoutGenerator.h"
#include "ui/layouts/VerticalRecycleLayoutGenerator.h"
#include "ui/tests/layouts/RecycleTestSupport.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// Republishes ForceElementCreated so that the tests can call it on the layout.
class TestRecycleLayout : public RecycleLayout {
public:
    using RecycleLayout::ForceElementCreated;
};

// A 400 x 600 viewport (pivot at its centre) holding the layout, anchored and pivoted at its top-left.
class RecycleLayoutTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cell = MakeTemplate("Cell", 400, 50);
        viewport = SceneObject::CreateUI("Viewport")->rectTransform();
        viewport->SetSizeDelta({400, 600});
        auto object = SceneObject::CreateUI("Layout", viewport);
        content = object->rectTransform();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({400, 600});
        layout = object->AddComponent<TestRecycleLayout>();
    }

    void Show(std::vector<Vector2> sizes) {
        layout->Setup(std::make_shared<SizedList>(cell, std::move(sizes)));
    }
    static std::vector<Vector2> Uniform(int count, Vector2 size) { return std::vector<Vector2>(count, size); }
    // The content moved up by `offset` (scrolled down).
    void ScrollTo(float offset) {
        content->SetAnchoredPosition({0, offset});
        // The layout follows a move of its content during a frame, so without this step the
        // created set would still belong to the old offset.
        Frames(1);
    }
    std::set<int> Created() const {
        std::set<int> out;
        for (const auto& element : layout->CreatedElements())
            out.insert(element.Position());
        return out;
    }
    // The visible set by the layout's rule, tested over every position.
    std::set<int> BruteForce() const {
        // Corner 0 is the bottom-left and corner 2 the top-right, so delta tells how far the
        // content's left and top edges lie right of and below the viewport's. Scrolled down by
        // 200, delta.y is -200.
        auto c = content->GetWorldCorners();
        auto p = viewport->GetWorldCorners();
        Vector2 delta(c[0].x - p[0].x, p[2].y - c[2].y);
        auto scale = content->lossyScale();
        // Brings the world distance into the layout's units. A scale close to zero is not divided
        // by, which would throw delta far out of range.
        if (std::abs(scale.x) > 0.0001f) delta.x /= scale.x;
        if (std::abs(scale.y) > 0.0001f) delta.y /= scale.y;
        const Vector2 size = viewport->rect().size();
        std::set<int> out;
        for (const auto& [position, r] : layout->Data().Elements) {
            // The comparisons are strict, so an element whose edge just touches the viewport
            // stays. With delta.y = -200, element 3 ends at 200 and gives 0, which is kept;
            // element 2 ends at 150 and gives -50, which is dropped.
            if (r.yMax() + delta.y < 0 || size.y - r.yMin() - delta.y < 0 || r.xMax() + delta.x < 0 ||
                size.x - r.xMin() - delta.x < 0)
                continue;
            out.insert(position);
        }
        return out;
    }

    ElementRef cell;
    Ref<Engine::RectTransform> viewport;
    Ref<Engine::RectTransform> content;
    Ref<TestRecycleLayout> layout;
};

TEST_F(RecycleLayoutTest, CreatesWhatTouchesTheViewportAndPlacesItAtItsRectangle) {
    layout->sceneObject()->AddComponent<VerticalRecycleLayoutGenerator>();
    Show(Uniform(30, {400, 50}));
    // Position 12 starts at y = 600, right on the viewport's bottom edge, and is therefore created
    // too.
    EXPECT_EQ(Created(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 1500);

    // Element 3's bottom edge (y = 200) lies exactly on the viewport's top edge.
    ScrollTo(200);
    EXPECT_EQ(*Created().begin(), 3);
    EXPECT_EQ(*Created().rbegin(), 16);

    auto elements = layout->CreatedElements();
    // Searched by position, so the test does not depend on the order in which the layout lists its
    // elements.
    auto sixth =
        std::find_if(elements.begin(), elements.end(), [](const auto& e) { return e.Position() == 6; });
    ASSERT_NE(sixth, elements.end());
    EXPECT_EQ(sixth->RectTransform()->anchoredPosition(), Vector2(0, -300));
    EXPECT_EQ(sixth->RectTransform()->GetComponent<Cell>()->model, "6");
}

TEST_F(RecycleLayoutTest, CreateAllElementsAndForcedPositions) {
    layout->sceneObject()->AddComponent<VerticalRecycleLayoutGenerator>();
    layout->SetCreateAllElements(true);
    Show(Uniform(40, {400, 50}));
    EXPECT_EQ(Created().size(), 40u);
    ScrollTo(1200);
    EXPECT_EQ(Created().size(), 40u);

    layout->SetCreateAllElements(false);
    ScrollTo(0);
    // Element 30 starts at y = 1500, far below the viewport. It has to survive the update in the
    // following frame without pulling in its neighbour 29, and it goes as soon as the force is
    // lifted, with no frame in between.
    layout->ForceElementCreated(30, true);
    ScrollTo(0);
    EXPECT_TRUE(Created().contains(30));
    EXPECT_FALSE(Created().contains(29));
    layout->ForceElementCreated(30, false);
    EXPECT_FALSE(Created().contains(30));
}

TEST_F(RecycleLayoutTest, VisibilityIsMeasuredInTheLayoutsOwnUnits) {
    layout->sceneObject()->AddComponent<VerticalRecycleLayoutGenerator>();
    content->SetLocalScale({0.5f, 0.5f, 1});
    Show(Uniform(60, {400, 50}));
    // The viewport's 600 units are 1200 of the layout's, but its extent is read unscaled: 13 elements.
    ScrollTo(100); // 200 layout units up: element 3's bottom edge on the viewport's top
    EXPECT_EQ(*Created().begin(), 3);
    EXPECT_EQ(Created(), BruteForce());

    // This scale lies below the 0.0001 limit. Divided by it, the offset of 100 would become
    // 2,000,000, far beyond the 3000 units of the list, and no element would be visible.
    content->SetLocalScale({0.00005f, 0.00005f, 1});
    ScrollTo(100); // undivided: 100 units, element 1's bottom edge on the viewport's top
    EXPECT_EQ(*Created().begin(), 1);
    EXPECT_EQ(Created(), BruteForce());
}

TEST_F(RecycleLayoutTest, WithoutAGeneratorTheLayoutIsEmptyAndKeepsItsSize) {
    Show(Uniform(5, {400, 50}));
    EXPECT_TRUE(Created().empty());
    EXPECT_TRUE(layout->Data().Elements.empty());
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 0);
    // With no generator there are no rectangles, so even a position that the adapter does have
    // cannot be looked up.
    EXPECT_THROW(layout->GetRectForElement(0), Engine::KeyNotFoundException);
}

TEST_F(RecycleLayoutTest, WithoutAParentItWarnsOnceAndCreatesNothing) {
    auto object = SceneObject::CreateUI("Orphan");
    object->AddComponent<VerticalRecycleLayoutGenerator>();
    auto orphan = object->AddComponent<RecycleLayout>();
    orphan->Setup(std::make_shared<SizedList>(cell, Uniform(5, {400, 50})));
    // Several frames show that the warning is not repeated with each update.
    Frames(3);
    EXPECT_TRUE(orphan->CreatedElements().empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

TEST_F(RecycleLayoutTest, AGeneratorSettingRebuildsOnTheNextFrame) {
    auto generator = layout->sceneObject()->AddComponent<VerticalRecycleLayoutGenerator>();
    Show(Uniform(5, {400, 50}));
    generator->SetSpacing(10);
    // The setter does not rebuild at once: the old y of 50 is still served, and 50 + 10 = 60
    // appears after the frame.
    EXPECT_FLOAT_EQ(layout->GetRectForElement(1).y(), 50);
    Frames(1);
    EXPECT_FLOAT_EQ(layout->GetRectForElement(1).y(), 60);
}

TEST_F(RecycleLayoutTest, TheCreatedSetEqualsTheRuleOverAllPositions) {
    // The fixed seed makes a failing combination repeatable; the trace and the offset in the
    // message name it.
    std::mt19937 random(21);
    std::uniform_real_distribution<float> sizeOf(5, 120);
    for (int kind = 0; kind < 3; ++kind) {
        for (float scale : {0.5f, 1.0f, 2.0f}) {
            SCOPED_TRACE("generator " + std::to_string(kind) + ", scale " + std::to_string(scale));
            auto object = layout->sceneObject();
            // Removed immediately, because a deferred destroy would leave the old generator on the
            // object beside the new one when the list is shown.
            if (auto old = object->GetComponent<RecycleLayoutGenerator>())
                Engine::Object::DestroyImmediate(old);
            if (kind == 0) object->AddComponent<VerticalRecycleLayoutGenerator>();
            if (kind == 1) object->AddComponent<HorizontalRecycleLayoutGenerator>();
            if (kind == 2)
                object->AddComponent<TightGridLayoutGenerator>()->SetFillDirection(
                    TightGridLayoutGenerator::Direction::Vertical);
            content->SetLocalScale({scale, scale, 1});
            std::vector<Vector2> sizes;
            // Sizes and offsets are whole numbers and the scales are powers of two, so the
            // divisions stay exact and touching edges compare the same way in both computations.
            for (int i = 0; i < 500; ++i)
                sizes.emplace_back(std::round(sizeOf(random)), std::round(sizeOf(random)));
            Show(sizes);
            const Vector2 extent(layout->Data().OverrideWidth ? layout->Data().Width : 400,
                                 layout->Data().OverrideHeight ? layout->Data().Height : 600);
            // The extent is in layout units while the content moves in the viewport's, hence the
            // factor. Starting at -200 also covers content pushed away from the viewport's leading
            // edge.
            std::uniform_real_distribution<float> offsetOf(-200, std::max(extent.x, extent.y) * scale);
            for (int i = 0; i < 200; ++i) {
                const float offset = std::round(offsetOf(random));
                // The horizontal list scrolls by moving left, the other two by moving up.
                content->SetAnchoredPosition(kind == 1 ? Vector2(-offset, 0) : Vector2(0, offset));
                Frames(1);
                ASSERT_EQ(Created(), BruteForce()) << "offset " << offset;
            }
        }
    }
}

TEST_F(RecycleLayoutTest, ScrollingALongListKeepsTheAliveCountToTheViewport) {
    layout->sceneObject()->AddComponent<VerticalRecycleLayoutGenerator>();
    Show(Uniform(10000, {400, 50}));
    std::size_t most = 0;
    // A step of 397 is no multiple of the element height, so the offsets meet the elements at
    // changing places. The extra 25 units add a short move after each long jump.
    for (float offset = 0; offset < 10000 * 50 - 600; offset += 397) {
        ScrollTo(offset);
        most = std::max(most, Created().size());
        ScrollTo(offset + 25);
        most = std::max(most, Created().size());
    }
    // At 1000, elements 19 (ending at 1000) to 32 (starting at 1600) touch the viewport: twelve
    // that fill it and one at each edge. That makes 14 the most that can be alive at once.
    ScrollTo(50 * 20); // edges touching at both sides
    most = std::max(most, Created().size());
    EXPECT_LE(most, 14u);
    EXPECT_EQ(Created().size(), 14u);
}

} // namespace

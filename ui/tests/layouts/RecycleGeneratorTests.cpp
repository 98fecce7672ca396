/*
 * Runs the layout generators directly, without a layout around them: a test configures a
 * generator, feeds it an area and a list of element sizes, and compares the rectangles and the
 * total size that come out. The vertical and horizontal generators decide the extent along their
 * own axis and leave the other to the caller, which the override flags express. The grid fills
 * whole cells and never returns to a gap it has passed. Settings stay on a generator between runs,
 * so within a test the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/layouts/HorizontalRecycleLayoutGenerator.h"
#include "ui/layouts/TightGridLayoutGenerator.h"
#include "ui/layouts/VerticalRecycleLayoutGenerator.h"
#include "ui/tests/layouts/RecycleTestSupport.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

class GeneratorTest : public Engine::Testing::EngineTest {
protected:
    template <class T> Engine::Ref<T> Add() { return SceneObject::CreateUI("Generator")->AddComponent<T>(); }
    // Starts from empty data and its own copy of the source, so nothing but the generator's
    // settings carries over from one run to the next.
    static LayoutData Run(RecycleLayoutGenerator& generator, Vector2 size, SizesSource source) {
        LayoutData data;
        generator.Generate(size, source, data);
        return data;
    }
    static std::string Text(const std::exception& e) { return e.what(); }
};

TEST_F(GeneratorTest, LayoutDataListsConsecutiveKeysInItsTextForm) {
    auto vertical = Add<VerticalRecycleLayoutGenerator>();
    vertical->Padding().top = 10;
    vertical->Padding().bottom = 20;
    vertical->SetSpacing(5);
    // The height is 10 + 50 + 5 + 30 + 20 = 115, with one gap for two elements, and the second
    // element starts at 10 + 50 + 5 = 65. The width is not decided by this generator, hence 0 and
    // no override.
    auto data = Run(*vertical, {300, 600}, SizesSource({{100, 50}, {100, 30}}));
    EXPECT_EQ(data.ToString(), "Width: 0, override=False\n"
                               "Height: 115, override=True\n"
                               "\n"
                               "    0 --> (x:0.00, y:10.00, width:100.00, height:50.00)\n"
                               "    1 --> (x:0.00, y:65.00, width:100.00, height:30.00)\n");

    // Leaves the keys 0, 1 and 3. The text stops short of the gap, so element 3 is held but not
    // printed. Rectangles are printed with two decimals, which turns 0.125 into 0.12.
    data.Elements[3] = Rect(1, 2, 3, 4);
    data.Elements.erase(1);
    data.Elements[1] = Rect(0.125f, 0, 1, 1);
    data.Width = 12.5f;
    EXPECT_EQ(data.ToString(), "Width: 12.5, override=False\n"
                               "Height: 115, override=True\n"
                               "\n"
                               "    0 --> (x:0.00, y:10.00, width:100.00, height:50.00)\n"
                               "    1 --> (x:0.12, y:0.00, width:1.00, height:1.00)\n");

    // Key 7 has to disappear, because copying replaces the elements and does not merge them. The
    // size of 3 shows that the unprinted key 3 was copied as well.
    LayoutData copy;
    copy.Elements[7] = Rect();
    copy.CopyFrom(data);
    EXPECT_EQ(copy.ToString(), data.ToString());
    EXPECT_EQ(copy.Elements.size(), 3u);
    copy.Clear();
    EXPECT_EQ(copy.ToString(), "Width: 0, override=False\nHeight: 0, override=False\n\n");
}

TEST_F(GeneratorTest, VerticalPlacesAColumnAndDecidesItsHeight) {
    using A = VerticalRecycleLayoutGenerator::Alignment;
    auto g = Add<VerticalRecycleLayoutGenerator>();
    g->Padding().top = 10;
    g->Padding().bottom = 20;
    g->SetSpacing(5);
    const SizesSource two({{100, 50}, {100, 30}});

    auto data = Run(*g, {300, 0}, two);
    EXPECT_EQ(data.Elements.at(0), Rect(0, 10, 100, 50));
    EXPECT_EQ(data.Elements.at(1), Rect(0, 65, 100, 30));
    EXPECT_FLOAT_EQ(data.Height, 115);
    EXPECT_FALSE(data.OverrideWidth);

    // Right-aligned in an area 300 wide, an element 100 wide starts at 300 - 100 = 200.
    g->SetAlignItems(A::Right);
    data = Run(*g, {300, 0}, two);
    EXPECT_FLOAT_EQ(data.Elements.at(0).x(), 200);
    EXPECT_FLOAT_EQ(data.Elements.at(1).x(), 200);

    g->SetAlignItems(A::Left);
    g->Padding().left = 10;
    // Centring uses the width left after the padding: 10 + (290 - 100) / 2 = 105.
    g->SetJustifyContent(A::Center);
    data = Run(*g, {300, 0}, two);
    EXPECT_FLOAT_EQ(data.Elements.at(0).x(), 105);
    EXPECT_FLOAT_EQ(data.Elements.at(1).x(), 105);

    g->SetJustifyContent(A::Default);
    // The arrangement is reversed but the keys are not: element 1 now comes first at y = 10, and
    // element 0 follows at 10 + 30 + 5 = 45.
    g->SetReverseArrangement(true);
    data = Run(*g, {300, 0}, two);
    EXPECT_EQ(data.Elements.at(1), Rect(10, 10, 100, 30));
    EXPECT_EQ(data.Elements.at(0), Rect(10, 45, 100, 50));

    // An empty list still decides the height: the paddings alone, 10 + 20, without any spacing.
    data = Run(*g, {300, 0}, SizesSource({}));
    EXPECT_FLOAT_EQ(data.Height, 30);
    EXPECT_TRUE(data.OverrideHeight);

    g->SetAlignItems(static_cast<A>(9));
    try {
        Run(*g, {300, 0}, two);
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(Text(e), "Wrong alignment: 9");
    }
    // The alignment is made valid again so that its error cannot hide the one tested next.
    g->SetAlignItems(A::Default);
    g->SetJustifyContent(static_cast<A>(7));
    // The inner handler checks the message and rethrows, because EXPECT_THROW must still see the
    // exception to pass.
    EXPECT_THROW(
        try {
            Run(*g, {300, 0}, two);
        } catch (const Engine::ArgumentException& e) {
            EXPECT_EQ(Text(e), "Wrong justifyContent: 7");
            throw;
        },
        Engine::ArgumentException);
}

TEST_F(GeneratorTest, HorizontalIsTheVerticalWithTheAxesExchanged) {
    using A = HorizontalRecycleLayoutGenerator::Alignment;
    auto g = Add<HorizontalRecycleLayoutGenerator>();
    g->Padding().left = 10;
    g->Padding().right = 20;
    g->SetSpacing(5);
    const SizesSource two({{50, 100}, {30, 100}});
    // The sums match the vertical test with x in place of y: the second element starts at 65 and
    // the width is 115.
    auto data = Run(*g, {0, 300}, two);
    EXPECT_EQ(data.Elements.at(0), Rect(10, 0, 50, 100));
    EXPECT_EQ(data.Elements.at(1), Rect(65, 0, 30, 100));
    EXPECT_FLOAT_EQ(data.Width, 115);
    EXPECT_TRUE(data.OverrideWidth);
    EXPECT_FALSE(data.OverrideHeight);

    g->SetAlignItems(A::Bottom);
    EXPECT_FLOAT_EQ(Run(*g, {0, 300}, two).Elements.at(1).y(), 200);
    g->SetAlignItems(A::Top);
    g->Padding().top = 10;
    // Again 10 + (290 - 100) / 2 = 105, this time along y.
    g->SetJustifyContent(A::Center);
    EXPECT_FLOAT_EQ(Run(*g, {0, 300}, two).Elements.at(0).y(), 105);
    g->SetJustifyContent(A::Default);
    g->SetReverseArrangement(true);
    EXPECT_FLOAT_EQ(Run(*g, {0, 300}, two).Elements.at(1).x(), 10);
    EXPECT_FLOAT_EQ(Run(*g, {0, 300}, SizesSource({})).Width, 30);
}

TEST_F(GeneratorTest, TightGridPacksForwardOnly) {
    using D = TightGridLayoutGenerator::Direction;
    auto g = Add<TightGridLayoutGenerator>();
    const SizesSource mixed({{100, 100}, {100, 200}, {100, 100}});
    // A height of 250 holds two whole cells. Element 1 needs both, finds just one left in the
    // first column and moves to x = 100; element 2 then goes on to x = 200.
    auto data = Run(*g, {0, 250}, mixed);
    EXPECT_EQ(data.Elements.at(0).position(), Vector2(0, 0));
    EXPECT_EQ(data.Elements.at(1).position(), Vector2(100, 0));
    EXPECT_EQ(data.Elements.at(2).position(), Vector2(200, 0)); // (0, 100) stays empty
    EXPECT_EQ(data.Elements.at(1).size(), Vector2(100, 200));
    EXPECT_FLOAT_EQ(data.Width, 300);
    EXPECT_TRUE(data.OverrideWidth);

    // Vertical fills rows from left to right; a marked element at the start of a row does not jump.
    g->SetFillDirection(D::Vertical);
    SizesSource marked({{100, 100}, {100, 100}, {100, 100}, {100, 100}});
    // Pairs of a position and a key. Position 2 falls on the start of the second row, while
    // position 3 would otherwise land beside it at (100, 100).
    marked.values = {{2, "PutMeInNewLine"}, {3, "PutMeInNewLine"}};
    data = Run(*g, {200, 0}, marked);
    EXPECT_EQ(data.Elements.at(1).position(), Vector2(100, 0));
    EXPECT_EQ(data.Elements.at(2).position(), Vector2(0, 100));
    EXPECT_EQ(data.Elements.at(3).position(), Vector2(0, 200)); // marked mid-row: a fresh row
    EXPECT_FLOAT_EQ(data.Height, 300);

    // Smaller than one cell across: no lines, everything at the origin.
    data = Run(*g, {50, 0}, mixed);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(data.Elements.at(p).position(), Vector2(0, 0));

    // A cell without width gives no elements and no height, unlike the narrow area above, which
    // still lists all three.
    g->SetCellWidth(0);
    data = Run(*g, {200, 0}, mixed);
    EXPECT_TRUE(data.Elements.empty());
    EXPECT_FALSE(data.OverrideHeight);

    // A usable cell is needed again, as the run with zero width returned without elements.
    g->SetCellWidth(100);
    g->SetFillDirection(static_cast<D>(9));
    try {
        Run(*g, {200, 0}, mixed);
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(Text(e).find("Wrong direction: 9"), std::string::npos);
    }
}

} // namespace

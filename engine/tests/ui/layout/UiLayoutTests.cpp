/*
 * Drives the engine's UI layout on real scene objects and checks two things: the order in which
 * rebuild steps run, and the rectangles that groups, grids and fitters give their children. The
 * order tests attach recorder components that append a line per step to one shared journal; a test
 * marks or registers something, steps a frame, then takes the journal and compares it as a whole.
 * The placement tests build a group from a table row or by hand, step a frame and compare each
 * child in a space with y pointing down. Changes to the layout show up after the next frame, so an
 * expectation placed before the frame would see the old state, except after a forced rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/assets/Scenes.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

// Shared by all recorders, so entries from different objects stand in the order the calls really
// came.
std::vector<std::string> journal;

// Hands over the entries and leaves the journal empty, so each expectation covers just the steps
// since the previous call.
std::vector<std::string> Take() { return std::exchange(journal, {}); }

// A layout element and group that writes each step it gets as "<step>:<object>".
class StepRecorder : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { Note("inH"); }
    void CalculateLayoutInputVertical() override { Note("inV"); }
    void SetLayoutHorizontal() override {
        Note("setH");
        if (markDuringRebuild) {
            // Cleared before marking, so the mark happens once; otherwise each rebuild would queue
            // another and the journal would never go quiet.
            markDuringRebuild = false;
            LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
        }
    }
    void SetLayoutVertical() override { Note("setV"); }
    // All six sizes are negative, which counts as no value: the recorder takes part in the passes
    // but gives a group above it no preference to react to.
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    // Set by a test before a frame; the next SetLayoutHorizontal uses it up.
    bool markDuringRebuild = false;

private:
    void Note(const char* step) { journal.push_back(std::string(step) + ":" + name()); }
};

// Writes "<stage>:<name>" for each canvas rebuild stage it gets.
class StageRecorder : public UIBehaviour, public ICanvasElement {
public:
    void Rebuild(CanvasUpdate executing) override {
        // Indexed by the numeric value of the stage, so the order of these names has to match the
        // order of the CanvasUpdate values, starting at zero.
        static const char* names[] = {"pre", "layout", "post", "render", "late"};
        journal.push_back(std::string(names[static_cast<int>(executing)]) + ":" + name());
        // Acts in the first stage the element receives, while the registry is in the middle of its
        // run, which is the moment the test wants to register at. Clearing the flag first keeps
        // the later stages from registering again.
        if (registerAgain) {
            registerAgain = false;
            CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
        }
    }
    void LayoutComplete() override { journal.push_back("complete:" + name()); }
    void GraphicUpdateComplete() override { journal.push_back("graphics:" + name()); }
    Ref<Transform> canvasElementTransform() const override { return transform(); }
    bool registerAgain = false;
};

class LayoutTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal outlives a single test, so entries left by an earlier one would otherwise
        // lead the first list compared here.
        journal.clear();
    }

    // An empty parent makes a root object. Inside the fixture this name hides the type of the same
    // name, which is why the type is written as Engine::Rect in the helpers and tests.
    static Ref<RectTransform> Rect(const std::string& name, const Ref<Transform>& parent, Vector2 size) {
        auto rect = SceneObject::CreateUI(name, parent)->rectTransform();
        rect->SetSizeDelta(size);
        return rect;
    }

    // The child's rectangle in its group's layout space: x right and y down from the top-left corner.
    static Engine::Rect LayoutRect(const Ref<RectTransform>& child) {
        Vector2 size = child->rect().size();
        Vector2 p = child->anchoredPosition();
        // The anchored position locates the pivot with y up, so the pivot's share of the size is
        // taken off and y is negated. With size 50 x 40, pivot (0.5, 0.5) and position (35, -25)
        // this gives x = 35 - 25 = 10 and y = 25 - 20 = 5. It holds for children anchored to the
        // parent's top-left corner.
        return {p.x - size.x * child->pivot().x, -p.y - size.y * (1 - child->pivot().y), size.x, size.y};
    }

    // The tolerance absorbs rounding in sizes such as 20 + 30 * 2 / 7. The four checks do not stop
    // the test, so one wrong child reports all its wrong edges.
    static void ExpectRect(const Ref<RectTransform>& child, const Engine::Rect& expected, const std::string& label) {
        Engine::Rect r = LayoutRect(child);
        EXPECT_NEAR(r.x(), expected.x(), 1e-3f) << label << " x";
        EXPECT_NEAR(r.y(), expected.y(), 1e-3f) << label << " y";
        EXPECT_NEAR(r.width(), expected.width(), 1e-3f) << label << " width";
        EXPECT_NEAR(r.height(), expected.height(), 1e-3f) << label << " height";
    }
};

TEST_F(LayoutTest, RebuildCalculatesBottomUpThenPlacesTopDownHorizontalFirst) {
    auto root = Rect("root", {}, {100, 100});
    auto a = Rect("a", root, {10, 10});
    auto a1 = Rect("a1", a, {10, 10});
    auto b = Rect("b", root, {10, 10});
    for (auto& r : {root, a, a1, b}) r->owner()->AddComponent<StepRecorder>();
    // Runs whatever the setup itself queued; the Take after it drops those entries, so the lists
    // below come from the marks alone.
    Frames(1);
    Take();

    // Marking the deepest element rebuilds from the topmost group, once however often it is marked.
    LayoutRebuilder::MarkLayoutForRebuild(a1);
    LayoutRebuilder::MarkLayoutForRebuild(a1);
    LayoutRebuilder::MarkLayoutForRebuild(b);
    EXPECT_TRUE(Take().empty()) << "nothing runs before the frame's layout phase";
    Frames(1);
    // Input runs children first, because a group's sizes are built from its children's; placement
    // runs parents first, because a child divides the space its parent gave it. The vertical half
    // starts after the horizontal one is complete, so heights can depend on final widths. Three
    // marks under the same root give one run: 4 objects x 4 steps = 16 entries.
    EXPECT_EQ(Take(), (std::vector<std::string>{"inH:a1", "inH:a", "inH:b", "inH:root", "setH:root", "setH:a",
                                                "setH:a1", "setH:b", "inV:a1", "inV:a", "inV:b", "inV:root",
                                                "setV:root", "setV:a", "setV:a1", "setV:b"}));
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "a rebuild is not repeated without a new mark";
}

// A queued rebuild runs what the marked rect's change reaches: its subtree and its ancestors whose
// children's sizes changed; a sibling whose rect stays as it was is not laid out again.
TEST_F(LayoutTest, AQueuedRebuildLaysOutOnlyWhatTheMarkReaches) {
    auto root = Rect("root", {}, {100, 100});
    // The root is a real group here and writes nothing to the journal, so its runs show through
    // its children: when b has no entries, the root did not lay out its children again.
    root->owner()->AddComponent<VerticalLayoutGroup>();
    auto a = Rect("a", root, {10, 10});
    auto a1 = Rect("a1", a, {10, 10});
    auto b = Rect("b", root, {10, 10});
    for (auto& r : {a, a1, b}) r->owner()->AddComponent<StepRecorder>();
    Frames(1);
    Take();

    // a's sizes stay as they were (it has no preference), so the root is neither computed nor run.
    LayoutRebuilder::MarkLayoutForRebuild(a1);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inH:a1", "inH:a", "setH:a", "setH:a1", "inV:a1", "inV:a", "setV:a",
                                                "setV:a1"}));

    LayoutRebuilder::MarkLayoutForRebuild(root);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inH:a1", "inH:a", "inH:b", "setH:a", "setH:a1", "setH:b", "inV:a1",
                                                "inV:a", "inV:b", "setV:a", "setV:a1", "setV:b"}))
        << "the root marked lays it out whole";
}

TEST_F(LayoutTest, MarkDuringARebuildRunsInTheNextOneAndForceRebuildRunsAtOnce) {
    auto root = Rect("root", {}, {100, 100});
    auto recorder = root->owner()->AddComponent<StepRecorder>();
    Frames(1);
    Take();

    // Makes the recorder mark its own rect from inside SetLayoutHorizontal, halfway through the
    // run that the next mark causes.
    recorder->markDuringRebuild = true;
    LayoutRebuilder::MarkLayoutForRebuild(root);
    Frames(1);
    // The run in progress still finishes its vertical half and does not start over, so each step
    // appears once.
    EXPECT_EQ(Take(), (std::vector<std::string>{"inH:root", "setH:root", "inV:root", "setV:root"}));
    // The test makes no mark of its own before this frame; the steps that follow come from the one
    // made inside the previous run.
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inH:root", "setH:root", "inV:root", "setV:root"}))
        << "the mark made during the rebuild waits for the next frame's";

    // No frame is stepped afterwards: the four steps must already be in the journal when the call
    // returns.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inH:root", "setH:root", "inV:root", "setV:root"}));
}

TEST_F(LayoutTest, ElementsOnInactiveObjectsOrDisabledTakeNoPart) {
    auto root = Rect("root", {}, {100, 100});
    auto a = Rect("a", root, {10, 10});
    auto b = Rect("b", root, {10, 10});
    root->owner()->AddComponent<StepRecorder>();
    // Two separate ways to be left out: a has a disabled component on an active object, while b
    // has an enabled component on an inactive object.
    a->owner()->AddComponent<StepRecorder>()->SetEnabled(false);
    b->owner()->AddComponent<StepRecorder>();
    b->owner()->SetActive(false);
    // Drops entries from the setup without stepping a frame, since the forced rebuild below does
    // not need one.
    Take();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inH:root", "setH:root", "inV:root", "setV:root"}));
}

TEST_F(LayoutTest, CanvasUpdateRegistryRunsTheStagesShallowestFirst) {
    auto root = Rect("root", {}, {100, 100});
    // Despite the variable's name this is the recorder on the root, the shallowest of the three.
    auto deep = root->owner()->AddComponent<StageRecorder>();
    auto child = Rect("child", root, {10, 10})->owner()->AddComponent<StageRecorder>();
    auto leaf = Rect("leaf", child->transform(), {10, 10})->owner()->AddComponent<StageRecorder>();
    EXPECT_TRUE(CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(leaf.get()));
    EXPECT_FALSE(CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(leaf.get())) << "queued once";
    // The root is registered after the leaf but comes first in the expected list, which shows that
    // depth decides and not the order of registration.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(deep.get());
    // The graphic queue is separate: child gets the render and late stages and the graphics
    // callback, but none of the layout stages.
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(child.get());
    leaf->registerAgain = true;

    Frames(1);
    // Each stage visits all queued elements before the next stage begins, so a leaf can rely on
    // the root having finished the same stage. The graphic stages start after the layout queue has
    // reported completion.
    EXPECT_EQ(Take(), (std::vector<std::string>{"pre:root", "pre:leaf", "layout:root", "layout:leaf", "post:root",
                                                "post:leaf", "complete:root", "complete:leaf", "render:child",
                                                "late:child", "graphics:child"}));
    Frames(1);
    // The leaf registered itself during its pre stage of the previous frame. That run went on with
    // its layout and post stages unchanged, and the new entry is served here, without the root,
    // which nobody registered again.
    EXPECT_EQ(Take(), (std::vector<std::string>{"pre:leaf", "layout:leaf", "post:leaf", "complete:leaf"}))
        << "registered during the rebuild: in the next one";

    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(leaf.get());
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(leaf.get());
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(child.get());
    // The child is still queued when its object goes, so the registry has to notice the
    // destruction by the next run instead of calling into it.
    Object::DestroyImmediate(child->owner());
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "unregistered and destroyed elements are dropped";
}

// Start size and layout values of one child. In the tables the numbers after the size follow the
// field order: min, preferred and flexible width, then the same three for height.
struct Child {
    // The size before layout; it remains the final size on an axis the group does not control.
    Vector2 sizeDelta{40, 30};
    // min, preferred, flexible per axis; negative: no LayoutElement value
    float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
};

// One table row: the settings of a group, its children, and the result. The expected list is
// indexed by child, so it needs an entry for each of them. The name serves as object name and as
// failure label.
struct GroupCase {
    const char* name;
    bool vertical;
    Vector2 groupSize;
    // Left, right, top, bottom: {10, 10, 5, 5} puts the first child of an upper-left group at (10,
    // 5).
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    std::vector<Child> children;
    std::vector<Engine::Rect> expected; // x right, y down from the group's top-left corner
    Vector3 groupSizes{-1, -1, -1}; // min, preferred, flexible along the group's axis; checked when x >= 0
};

TEST_F(LayoutTest, HorizontalAndVerticalGroupsPlaceChildrenAsComputedByHand) {
    // In a row with padding 10 + 10 and spacing 10, a and b need at least 20 + 10 + 20 + 30 = 80
    // and prefer 20 + 10 + 50 + 70 = 150. These are the group sizes the table expects.
    const Child a{{40, 30}, 20, 50, -1, 10, 40, -1};
    // The preferred height of 200 is deliberately more than the groups offer: in a group 100 high
    // with padding 5 + 5 the child ends at 90, while a keeps its 40.
    const Child b{{40, 30}, 30, 70, 1, 10, 200, -1};
    // The same child without flexible width, so that a surplus is left over for alignment or
    // forced expansion to deal with.
    const Child bRigid{{40, 30}, 30, 70, -1, 10, 200, -1};
    // First case: the surplus is 300 - 150 = 150, so b is 70 + 150 = 220 wide and starts at 10 +
    // 50 + 10 = 70. Centred: the 130 wide row starts at 10 + (280 - 130) / 2 = 85. Forced
    // expansion: both get 75 more, giving 125 and 145. Without size control the surplus of 190
    // adds 95 to each cell, so the first child sits at (135 - 40) / 2 = 47.5 and the second at 145
    // + (155 - 60) / 2 = 192.5.
    const std::vector<GroupCase> cases = {
        // min 80, preferred 150, flexible 1: b takes the whole surplus of 150.
        {"flexible child takes the surplus", false, {300, 100}, {10, 10, 5, 5}, 10, TextAnchor::UpperLeft, true, true,
         false, false, {a, b}, {{10, 5, 50, 40}, {70, 5, 220, 90}}, {80, 150, 1}},
        // No flexible size: the preferred row (130 wide) is centred; heights are centred across.
        {"no flexible size: aligned by the child alignment", false, {300, 100}, {10, 10, 5, 5}, 10,
         TextAnchor::MiddleCenter, true, true, false, false, {a, bRigid}, {{85, 30, 50, 40}, {145, 5, 70, 90}},
         {80, 150, 0}},
        // 100 wide between min 80 and preferred 150: each child gets (100 - 80) / 70 of its way up.
        {"between min and preferred", false, {100, 100}, {10, 10, 5, 5}, 10, TextAnchor::UpperLeft, true, true, false,
         false, {a, bRigid}, {{10, 5, 20 + 30 * 2.0f / 7, 40}, {20 + 20 + 30 * 2.0f / 7, 5, 30 + 40 * 2.0f / 7, 90}}},
        {"force expand splits the surplus evenly and fills across", false, {300, 100}, {10, 10, 5, 5}, 10,
         TextAnchor::UpperLeft, true, true, true, true, {a, bRigid}, {{10, 5, 125, 90}, {145, 5, 145, 90}}},
        {"sizes not controlled stay", false, {300, 100}, {}, 10, TextAnchor::UpperLeft, false, false, false, false,
         {{{40, 30}}, {{60, 20}}}, {{0, 0, 40, 30}, {50, 0, 60, 20}}},
        // Force expand without size control widens the cells (135 and 155) and aligns each child in its cell.
        {"force expand without size control aligns within cells", false, {300, 100}, {}, 10,
         TextAnchor::MiddleCenter, false, false, true, true, {{{40, 30}}, {{60, 20}}},
         {{47.5f, 35, 40, 30}, {192.5f, 40, 60, 20}}},
        {"vertical mirror of the first case", true, {100, 300}, {5, 5, 10, 10}, 10, TextAnchor::UpperLeft, true, true,
         false, false,
         {{{40, 30}, 10, 40, -1, 20, 50, -1}, {{40, 30}, 10, 200, -1, 30, 70, 1}},
         {{5, 10, 40, 50}, {5, 70, 90, 220}}, {80, 150, 1}},
    };
    for (const auto& c : cases) {
        auto group = Rect(c.name, {}, c.groupSize);
        // Points to the common base so that both directions share the setup below. The object owns
        // the component, so the pointer is good until the group is destroyed at the end of the
        // loop body.
        HorizontalOrVerticalLayoutGroup* layout = nullptr;
        if (c.vertical)
            layout = group->owner()->AddComponent<VerticalLayoutGroup>().get();
        else
            layout = group->owner()->AddComponent<HorizontalLayoutGroup>().get();
        // Each setting of the table row is applied, even where it may equal the default, so the
        // expected numbers do not depend on what a new group starts with.
        layout->SetPadding(c.padding);
        layout->SetSpacing(c.spacing);
        layout->SetChildAlignment(c.alignment);
        layout->SetChildControlWidth(c.controlWidth);
        layout->SetChildControlHeight(c.controlHeight);
        layout->SetChildForceExpandWidth(c.expandWidth);
        layout->SetChildForceExpandHeight(c.expandHeight);
        std::vector<Ref<RectTransform>> children;
        for (const auto& sizes : c.children) {
            auto rect = Rect("child", group, sizes.sizeDelta);
            // Added even when the row gives no values; negative numbers then leave the child
            // without minimum, preferred or flexible size.
            auto element = rect->owner()->AddComponent<LayoutElement>();
            element->SetMinWidth(sizes.minW);
            element->SetPreferredWidth(sizes.prefW);
            element->SetFlexibleWidth(sizes.flexW);
            element->SetMinHeight(sizes.minH);
            element->SetPreferredHeight(sizes.prefH);
            element->SetFlexibleHeight(sizes.flexH);
            children.push_back(rect);
        }
        Frames(1);
        for (std::size_t i = 0; i < children.size(); ++i)
            ExpectRect(children[i], c.expected[i], std::string(c.name) + " child " + std::to_string(i));
        // Read after the frame, because the group's own sizes are results of the input pass. Rows
        // that leave the default of -1 skip this check.
        if (c.groupSizes.x >= 0) {
            const Vector3& w = c.groupSizes;
            bool v = c.vertical;
            EXPECT_FLOAT_EQ(v ? layout->minHeight() : layout->minWidth(), w.x) << c.name;
            EXPECT_FLOAT_EQ(v ? layout->preferredHeight() : layout->preferredWidth(), w.y) << c.name;
            EXPECT_FLOAT_EQ(v ? layout->flexibleHeight() : layout->flexibleWidth(), w.z) << c.name;
        }
        // Removes the group with its children before the next row builds its own, so no earlier
        // group is laid out along with it.
        Object::DestroyImmediate(group->owner());
    }
}

// One grid table row. Cells have no sizes of their own here, because a grid gives every child the
// same cell size.
struct GridCase {
    const char* name;
    Vector2 groupSize, cellSize, spacing;
    GridLayoutGroup::Constraint constraint;
    int constraintCount;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    // The length of this list also decides how many cells the test creates.
    std::vector<Vector2> expected; // top-left corners in layout space
};

TEST_F(LayoutTest, GridGroupPlacesCellsAsComputedByHand) {
    using G = GridLayoutGroup;
    // Flexible: (250 + 10) / (100 + 10) is a little over 2, so two columns fit and the third cell
    // wraps to y = 50 + 10 = 60. Fixed columns: the block starts at ((400 - 320) / 2, (200 - 110)
    // / 2) = (40, 45), and its rightmost column, filled first, is at 40 + 2 * 110 = 260. Fixed
    // rows: the first column fills upwards from y = 50 to 0, then the third cell opens the column
    // at x = 50.
    const std::vector<GridCase> cases = {
        {"flexible: as many columns as fit", {250, 250}, {100, 50}, {10, 10}, G::Constraint::Flexible, 1,
         G::Corner::UpperLeft, G::Axis::Horizontal, TextAnchor::UpperLeft, {{0, 0}, {110, 0}, {0, 60}}},
        // 3 x 2 cells need 320 x 110, centred in 400 x 200, filled from the right.
        {"fixed columns from the upper right, centred", {400, 200}, {100, 50}, {10, 10},
         G::Constraint::FixedColumnCount, 3, G::Corner::UpperRight, G::Axis::Horizontal, TextAnchor::MiddleCenter,
         {{260, 45}, {150, 45}, {40, 45}, {260, 105}}},
        {"fixed rows, vertical first, from the lower left", {300, 300}, {50, 50}, {0, 0},
         G::Constraint::FixedRowCount, 2, G::Corner::LowerLeft, G::Axis::Vertical, TextAnchor::UpperLeft,
         {{0, 50}, {0, 0}, {50, 50}}},
    };
    for (const auto& c : cases) {
        auto group = Rect(c.name, {}, c.groupSize);
        auto grid = group->owner()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize(c.cellSize);
        grid->SetSpacing(c.spacing);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.constraintCount);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetChildAlignment(c.alignment);
        std::vector<Ref<RectTransform>> children;
        // The start size of 7 x 7 matches none of the cell sizes, so a cell the grid failed to
        // resize would show.
        for (std::size_t i = 0; i < c.expected.size(); ++i) children.push_back(Rect("cell", group, {7, 7}));
        Frames(1);
        for (std::size_t i = 0; i < children.size(); ++i)
            ExpectRect(children[i], {c.expected[i].x, c.expected[i].y, c.cellSize.x, c.cellSize.y},
                       std::string(c.name) + " cell " + std::to_string(i));
        Object::DestroyImmediate(group->owner());
    }

    // Flexible grid of 3 cells: min one column, preferred ceil(sqrt(3)) = 2; rows for the current width.
    auto group = Rect("sizes", {}, {250, 250});
    auto grid = group->owner()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    for (int i = 0; i < 3; ++i) Rect("cell", group, {7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(grid->minWidth(), 100);
    // Two columns and one gap: 2 * 100 + 10.
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 210);
    // The current width of 250 holds two columns, so three cells take two rows: 2 * 50 + 10 = 110.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 110);
}

TEST_F(LayoutTest, ContentSizeFitterSizesTheGroupToItsPreferredSizeAndFollowsChanges) {
    auto group = Rect("list", {}, {10, 10});
    auto layout = group->owner()->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({5, 5, 10, 10});
    layout->SetSpacing(10);
    // Without forced expansion the rows keep their preferred sizes, so the numbers below are plain
    // sums.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto fitter = group->owner()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Ref<LayoutElement>> elements;
    for (Vector2 pref : {Vector2(40, 50), Vector2(200, 70)}) {
        auto element = Rect("row", group, {1, 1})->owner()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(pref.x);
        element->SetPreferredHeight(pref.y);
        elements.push_back(element);
    }
    Frames(1);
    // Across, the widest row counts: 5 + 5 + 200 = 210. Along the axis everything adds up: 10 + 10
    // + 50 + 10 + 70 = 150.
    EXPECT_EQ(group->rect().size(), Vector2(210, 150));
    // Compared with the full mask and not just with zero, so every bit of the size property has to
    // be marked as driven.
    EXPECT_EQ(group->drivenProperties() & DrivenProperties::SizeDelta, DrivenProperties::SizeDelta);
    // Below the top padding, the first row and the gap: 10 + 50 + 10 = 70.
    ExpectRect(elements[1]->rectTransform(), {5, 70, 200, 70}, "second row");

    // A new child and a deactivated one relay the layout in the next frame.
    auto third = Rect("row", group, {1, 1})->owner()->AddComponent<LayoutElement>();
    third->SetPreferredHeight(30);
    elements[0]->sceneObject()->SetActive(false);
    Frames(1);
    // The inactive first row drops out together with its gap: 10 + 10 + 70 + 10 + 30 = 130. The
    // remaining old row still sets the width.
    EXPECT_EQ(group->rect().size(), Vector2(210, 130));
    // The new row states no preferred width and nothing expands it, so it is 0 wide; it starts at
    // 10 + 70 + 10 = 90.
    ExpectRect(third->rectTransform(), {5, 90, 0, 30}, "new row");

    // Min size mode and unconstrained axes.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    elements[1]->SetMinHeight(25);
    Frames(1);
    // The width keeps the 210 of the earlier frames, because an unconstrained axis is left as it
    // is. The height sums the padding, the old row's minimum, the gap and 0 for the new row, which
    // has no minimum: 55.
    EXPECT_EQ(group->rect().size(), Vector2(210, 20 + 25 + 10 + 0));
}

// A group follows its children: added, deactivated, moved to another sibling index, taken away or
// destroyed, they are laid out again in the next layout phase (here 120 high shared evenly).
TEST_F(LayoutTest, AGroupRelaysItsLayoutWhenItsChildrenChange) {
    auto list = Rect("list", {}, {50, 120});
    list->owner()->AddComponent<VerticalLayoutGroup>();
    auto elsewhere = Rect("elsewhere", {}, {50, 50});
    auto a = Rect("a", list, {10, 10});
    auto b = Rect("b", list, {10, 10});
    auto c = Rect("c", list, {10, 10});
    // "name@top+height" of the active children, in sibling order.
    auto placed = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < list->childCount(); ++i) {
            auto child = list->GetChild(i).Cast<RectTransform>();
            // An inactive child stays in the child list, but the group skips it and its rectangle
            // is left over from an earlier layout.
            if (!child->owner()->activeSelf()) continue;
            Engine::Rect r = LayoutRect(child);
            // Rounded to whole numbers so that the strings compare exactly in spite of float
            // error.
            out.push_back(child->name() + "@" + std::to_string(static_cast<int>(std::lround(r.y()))) + "+" +
                          std::to_string(static_cast<int>(std::lround(r.height()))));
        }
        return out;
    };
    using Lines = std::vector<std::string>;
    Frames(1);
    EXPECT_EQ(placed(), (Lines{"a@0+40", "b@40+40", "c@80+40"}));

    auto d = Rect("d", list, {10, 10});
    Frames(1);
    EXPECT_EQ(placed(), (Lines{"a@0+30", "b@30+30", "c@60+30", "d@90+30"})) << "added";

    d->owner()->SetActive(false);
    Frames(1);
    EXPECT_EQ(placed(), (Lines{"a@0+40", "b@40+40", "c@80+40"})) << "deactivated";

    c->SetSiblingIndex(0);
    Frames(1);
    EXPECT_EQ(placed(), (Lines{"c@0+40", "a@40+40", "b@80+40"})) << "moved";

    b->SetParent(elsewhere);
    Frames(1);
    // The inactive d is still a child of the list but takes no share, so two active children get
    // 120 / 2 = 60 each.
    EXPECT_EQ(placed(), (Lines{"c@0+60", "a@60+60"})) << "taken away";

    Object::Destroy(c->owner());
    Frames(2); // destroyed at the end of the first frame, laid out in the second
    EXPECT_EQ(placed(), (Lines{"a@0+120"})) << "destroyed";

    // The object stayed in the list all along, so activating it is enough to bring it back, at its
    // old place after a.
    d->owner()->SetActive(true);
    Frames(1);
    EXPECT_EQ(placed(), (Lines{"a@0+60", "d@60+60"})) << "activated";
}

} // namespace

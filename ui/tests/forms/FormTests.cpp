/*
 * Tests the form layout code: grid snapping, guidelines that become element anchors, guideline
 * presets, subtree snapping, an injected rectangle and a set of items stored by id. The builders
 * follow the flow of data: a grid goes into a 400 x 300 form, guidelines turn into fractions of
 * that form, and an element reads both when it awakes. Play mode and edit mode update different
 * things, so tests of edit behaviour turn the global playing flag off before they build their
 * objects. The id tests swap the global random source for a seeded one and restore it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Exceptions.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "ui/forms/Example/ExampleSkinSwap.h"
#include "ui/forms/Form.h"
#include "ui/forms/FormElement.h"
#include "ui/forms/FormInjectable.h"
#include "ui/forms/FormInjector.h"
#include "ui/forms/GridSettings.h"
#include "ui/forms/GridSnap.h"
#include "ui/forms/GuidelineAsset.h"
#include "ui/forms/GuidelinesPreset.h"
#include "ui/forms/ItemsSet.h"
#include "ui/forms/PrefabSwapper.h"
#include "ui/forms/ValidatedAssetReferenceAttribute.h"

using namespace ZEV::Forms;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

using Orientation = Guideline::Orientation;

// Static builders that store nothing, so one test can mix several grids, lines and forms. Log
// capture and frame stepping come from the base class. The playing flag is already on when a test
// body starts, as the first IsLocked check in the guideline lock test shows.
class FormTest : public Engine::Testing::EngineTest {
protected:
    // A cellSize below 1 gives settings that exist but do not snap. Tests use this beside a null
    // Ref to cover both ways of having no grid.
    static Ref<GridSettings> Grid(float cellSize) {
        auto grid = Engine::Object::Create<GridSettings>();
        grid->cellSize = cellSize;
        return grid;
    }

    // The anchor is a fraction of the form along the axis that places the line: x for a vertical
    // line, y for a horizontal one, with the other component left at 0. The offset counts whole
    // grid cells, not units.
    static Ref<Guideline> Line(const std::string& name, Orientation orientation, float anchor,
                               int offset = 0) {
        auto guideline = Engine::Object::Create<Guideline>();
        guideline->SetName(name);
        guideline->orientation = orientation;
        guideline->anchor = orientation == Orientation::Vertical ? Vector2(anchor, 0) : Vector2(0, anchor);
        guideline->offset = offset;
        return guideline;
    }

    // The preset holds the same guideline objects that were passed in, so tests can compare its
    // contents with the originals.
    static Ref<GuidelinesPreset> Preset(std::vector<Ref<Guideline>> guidelines) {
        auto preset = Engine::Object::Create<GuidelinesPreset>();
        preset->SetGuidelines(std::move(guidelines));
        return preset;
    }

    // A form of 400 x 300 units, centred on its origin.
    static Ref<Form> MakeForm(Ref<GridSettings> grid, const std::string& name = "f") {
        auto form = SceneObject::CreateUI(name)->AddComponent<Form>();
        form->rectTransform()->SetSizeDelta({400, 300});
        // A null grid is accepted; guideline offsets then have no effect on the anchors.
        form->SetGridSettings(std::move(grid));
        return form;
    }

    // An element under the form, set up before it awakes (as a loaded scene does).
    static Ref<FormElement> Element(const Ref<Form>& form, const std::vector<Ref<Guideline>>& lines,
                                    GridOffsets offsets = {}) {
        auto object = SceneObject::CreateUI("element", form->transform());
        // The object is switched off before the component is added, so that awaking waits for
        // SetActive(true) below. Otherwise the element would awake without its form and
        // guidelines, and in play mode it takes its anchors just that once.
        object->SetActive(false);
        auto element = object->AddComponent<FormElement>();
        element->ownerForm = form;
        // The order of lines is left, right, bottom, top, the same as in GridOffsets. A vector
        // with fewer than four entries throws from at(), but an entry may be a null Ref.
        element->SetLeftGuideline(lines.at(0));
        element->SetRightGuideline(lines.at(1));
        element->SetBottomGuideline(lines.at(2));
        element->SetTopGuideline(lines.at(3));
        element->gridOffsets = offsets;
        object->SetActive(true);
        return element;
    }
};

// Snap divides by the cell size, rounds and multiplies back. With 50: 74.9 is 1.498 cells and
// gives 50, 75 is 1.5 and goes up to 100, 125 is 2.5 and goes down to 100, because a half goes to
// the even cell. -75 mirrors this to -100.
TEST_F(FormTest, SnapRoundsToCellsWithHalvesToEvenAndNeedsACellOfAtLeastOne) {
    auto grid = Grid(50);
    EXPECT_FLOAT_EQ(grid->Snap(74.9f), 50);
    EXPECT_FLOAT_EQ(grid->Snap(75), 100);
    EXPECT_FLOAT_EQ(grid->Snap(125), 100);
    EXPECT_FLOAT_EQ(grid->Snap(-75), -100);
    EXPECT_EQ(grid->Snap(Vector2(74.9f, 75)), Vector2(50, 100));

    // Below a cell size of 1 the value comes back unchanged instead of being rounded to halves,
    // and the grid offset of a position is zero.
    auto none = Grid(0.5f);
    EXPECT_FLOAT_EQ(none->Snap(74.9f), 74.9f);
    EXPECT_EQ(none->Snap(Vector2(-3.3f, 1.25f)), Vector2(-3.3f, 1.25f));
    EXPECT_EQ(MakeForm(none)->GetGridOffset({120, -80}), Vector2(0, 0));
    // Rounded like Snap but counted in cells: 125 / 50 = 2.5 gives 2, -75 / 50 = -1.5 gives -2.
    EXPECT_EQ(MakeForm(Grid(50))->GetGridOffset({125, -75}), Vector2(2, -2));
}

// The result is anchor + offset * cellSize / form size on that axis, clamped to 0..1. Two cells of
// 50 on the 400 wide form add 0.25 to 0.5; five would give 1.125 and are cut to 1. A horizontal
// line divides by the height, 300.
TEST_F(FormTest, GuidelineToAnchorAddsCellsOnlyWithAGrid) {
    struct Case {
        const char* name;
        float cellSize; // 0: no grid settings
        Orientation orientation;
        float anchor;
        int offset;
        float expected;
    };
    const Case cases[] = {
        {"vertical, two cells", 50, Orientation::Vertical, 0.5f, 2, 0.75f},
        {"vertical, clamped", 50, Orientation::Vertical, 0.5f, 5, 1},
        {"vertical, clamped below", 50, Orientation::Vertical, 0.5f, -5, 0},
        {"horizontal, one cell", 50, Orientation::Horizontal, 0.25f, 1, 0.25f + 50.0f / 300},
        {"no grid settings", 0, Orientation::Vertical, 0.5f, 2, 0.5f},
        {"cell size below 1", 0.5f, Orientation::Vertical, 0.5f, 2, 0.5f},
        {"no grid, anchor clamped", 0, Orientation::Horizontal, 1.5f, 0, 1},
    };
    for (const Case& c : cases) {
        // 0 selects a null grid, while 0.5 builds real settings with too small a cell. Both must
        // ignore the offset, and the anchor is clamped even then.
        auto form = MakeForm(c.cellSize > 0 ? Grid(c.cellSize) : Ref<GridSettings>());
        EXPECT_FLOAT_EQ(form->GuidelineToAnchor(*Line("g", c.orientation, c.anchor, c.offset)), c.expected)
            << c.name;
    }
}

TEST_F(FormTest, GuidelineLocksWhileTheGameRunsAndRoundsItsOffsetVector) {
    auto vertical = Line("v", Orientation::Vertical, 0.3f, 2);
    auto horizontal = Line("h", Orientation::Horizontal, 0.6f, -1);
    // Locked by play mode alone, as the guideline's own flag has not been set yet. In edit mode
    // that flag decides.
    EXPECT_TRUE(vertical->IsLocked());
    Engine::Application::SetIsPlaying(false);
    EXPECT_FALSE(vertical->IsLocked());
    vertical->SetIsLocked(true);
    EXPECT_TRUE(vertical->IsLocked());

    EXPECT_EQ(vertical->OffsetVector(), Vector2(2, 0));
    EXPECT_EQ(horizontal->OffsetVector(), Vector2(0, -1));
    // The component along the line is dropped, so the 9s have no effect. The other one is rounded
    // with halves to even: 2.5 becomes 2 and -3.5 becomes -4.
    vertical->SetOffsetVector({2.5f, 9});
    horizontal->SetOffsetVector({9, -3.5f});
    EXPECT_EQ(vertical->offset, 2);
    EXPECT_EQ(horizontal->offset, -4);
    // Begin and end share the anchor on the placing axis and run from 0 to 1 on the other, so the
    // line spans the whole form.
    EXPECT_EQ(vertical->AnchorBeginVector(), Vector2(0.3f, 0));
    EXPECT_EQ(vertical->AnchorEndVector(), Vector2(0.3f, 1));
    EXPECT_EQ(horizontal->AnchorBeginVector(), Vector2(0, 0.6f));
    EXPECT_EQ(horizontal->AnchorEndVector(), Vector2(1, 0.6f));
}

// UpdateOffsets goes from the rectangle to cells and snaps the rectangle as well;
// ApplyGridOffsetsChange goes from cells back to the rectangle.
TEST_F(FormTest, ElementOffsetsSnapToCellsAndComeBackFromThem) {
    auto form = MakeForm(Grid(50));
    auto lines = std::vector{Line("l", Orientation::Vertical, 0), Line("r", Orientation::Vertical, 1),
                             Line("b", Orientation::Horizontal, 0), Line("t", Orientation::Horizontal, 1)};
    auto element = Element(form, lines);
    auto rect = element->RectTransform();
    rect->SetOffsetMin({74.9f, -75});
    rect->SetOffsetMax({-125, 26});

    element->UpdateOffsets();
    EXPECT_EQ(rect->offsetMin(), Vector2(50, -100));
    EXPECT_EQ(rect->offsetMax(), Vector2(-100, 50));
    // Left 50 / 50 = 1, right -100 / 50 = -2, bottom -100 / 50 = -2, top 50 / 50 = 1.
    EXPECT_EQ(element->GridOffsets(), (GridOffsets{1, -2, -2, 1}));

    // Offsets that match no cell count below, so the expected values can come just from the stored
    // cells: left -1 * 50 = -50, bottom 3 * 50 = 150, right 100, top -200.
    rect->SetOffsetMin({3, 3});
    rect->SetOffsetMax({3, 3});
    element->GridOffsets() = GridOffsets{-1, 2, 3, -4};
    element->ApplyGridOffsetsChange();
    EXPECT_EQ(rect->offsetMin(), Vector2(-50, 150));
    EXPECT_EQ(rect->offsetMax(), Vector2(100, -200));

    // Without a grid neither changes anything.
    for (Ref<GridSettings> grid : {Ref<GridSettings>(), Grid(0.5f)}) {
        // With the 50 grid, UpdateOffsets would snap 3.3 to 0 and ApplyGridOffsetsChange would
        // move the left side to -50, so either one acting here would show.
        form->SetGridSettings(grid);
        rect->SetOffsetMin({3.3f, 7});
        element->UpdateOffsets();
        element->ApplyGridOffsetsChange();
        EXPECT_EQ(rect->offsetMin(), Vector2(3.3f, 7));
        EXPECT_EQ(element->GridOffsets(), (GridOffsets{-1, 2, 3, -4}));
    }
}

// Left is 0.5 - 2 * 50 / 400 = 0.25, right 0.5 + 0.25 = 0.75, bottom 0, and top 1 - 3 * 50 / 300 =
// 0.5. The left and bottom lines fill anchorMin, the right and top ones anchorMax.
TEST_F(FormTest, WhileTheGameRunsAnElementTakesItsAnchorsOnceWhenCreated) {
    auto form = MakeForm(Grid(50));
    auto left = Line("l", Orientation::Vertical, 0.5f, -2);
    auto lines =
        std::vector{left, Line("r", Orientation::Vertical, 0.5f, 2), Line("b", Orientation::Horizontal, 0),
                    Line("t", Orientation::Horizontal, 1, -3)};
    auto element = Element(form, lines, GridOffsets{1, 1, 1, 1});
    auto rect = element->RectTransform();
    EXPECT_EQ(rect->anchorMin(), Vector2(0.25f, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(0.75f, 0.5f));
    // The grid offsets of 1 would make this 50, 50. In play mode they are not applied and the
    // rectangle keeps the offsets it had.
    EXPECT_EQ(rect->offsetMin(), Vector2(-50, -50)) << "offsets as authored";

    // Computed again, the left anchor would now be clamped to 0, so 0.25 after three frames shows
    // that neither the guideline nor the form's size is followed.
    left->anchor = Vector2(0, 0);
    form->rectTransform()->SetSizeDelta({800, 600});
    Frames(3);
    EXPECT_EQ(rect->anchorMin(), Vector2(0.25f, 0));

    // An element missing a guideline keeps its anchors.
    lines[3] = Ref<Guideline>();
    // One null guideline is enough to leave all the anchors alone, including those whose
    // guidelines are present.
    EXPECT_EQ(Element(form, lines)->RectTransform()->anchorMin(), Vector2(0.5f, 0.5f));
}

TEST_F(FormTest, InEditModeAnElementTakesItsOffsetsFromItsCellsWhenCreated) {
    // Must come before the element is built, since the mode is looked at when it awakes.
    Engine::Application::SetIsPlaying(false);
    auto form = MakeForm(Grid(50));
    auto lines =
        std::vector{Line("l", Orientation::Vertical, 0.1f), Line("r", Orientation::Vertical, 0.9f),
                    Line("b", Orientation::Horizontal, 0.1f), Line("t", Orientation::Horizontal, 0.9f)};
    // Cells times 50, in the order left, right, bottom, top: 50, -50, 100, -100. The guidelines at
    // 0.1 and 0.9 would show in the anchors if they were applied here.
    auto rect = Element(form, lines, GridOffsets{1, -1, 2, -2})->RectTransform();
    EXPECT_EQ(rect->offsetMin(), Vector2(50, 100));
    EXPECT_EQ(rect->offsetMax(), Vector2(-50, -100));
    EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0.5f)) << "anchors are the editor's business";
}

// ---- guideline sets

TEST_F(FormTest, GuidelineSetsKeepEachGuidelineInOneList) {
    // A guideline belongs either to the form's local list or to one of its presets. The steps
    // below build on each other, so their order matters.
    auto form = MakeForm(Grid(50));
    auto a = Line("a", Orientation::Vertical, 0), b = Line("b", Orientation::Vertical, 1);
    auto c = Line("c", Orientation::Horizontal, 0), g = Line("g", Orientation::Horizontal, 1);
    form->AddLocalGuideline(a);
    form->AddLocalGuideline(b);
    form->AddLocalGuideline(g);
    form->AddLocalGuideline(g);
    // The second add of g is refused with a warning, not an error, and leaves one entry.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"Guideline \"g\" already present in Form \"f\""});
    EXPECT_EQ(form->localGuidelines, (std::vector{a, b, g}));

    auto preset = Preset({b, c});
    // b is in both places at this point, so adding the preset takes it out of the local list.
    form->AddGuidelinePreset(preset);
    EXPECT_EQ(form->localGuidelines, (std::vector{a, g}));
    // The guidelines of presets come first, then the local ones, each group in its stored order.
    EXPECT_EQ(form->Guidelines(), (std::vector{b, c, a, g}));
    EXPECT_EQ(form->GetGuidelineSet(c), &preset->guidelines);
    EXPECT_EQ(form->GetGuidelineSet(Line("other", Orientation::Vertical, 0)), nullptr);

    form->AddLocalGuideline(c); // from the preset: already present
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 2u);
    // Writing to the list directly skips the duplicate check. For a guideline held twice,
    // GetGuidelineSet reports the local list before the preset's.
    form->localGuidelines.push_back(c); // by hand, into both lists
    EXPECT_EQ(form->GetGuidelineSet(c), &form->localGuidelines);
    form->AddGuidelinePreset(preset);
    EXPECT_EQ(form->localGuidelines, (std::vector{a, g, c})) << "a preset already present removes nothing";
    EXPECT_EQ(form->guidelinesPresets.size(), 1u);
    // Takes out the copy added by hand, so that the move below starts with c in the preset alone.
    form->RemoveLocalGuideline(c);

    // The preset leaves the form and its guidelines are appended to the local list, b and c after
    // a and g.
    form->MoveGuidelinePresetToLocal(preset);
    EXPECT_FALSE(form->HasGuidelinePreset(preset));
    EXPECT_EQ(form->localGuidelines, (std::vector{a, g, b, c})) << "the same objects";
    EXPECT_TRUE(form->IsLocalGuideline(b));

    // The preset still holds b and c after the move, so adding it again takes them out of the
    // local list. Removing it then drops them from the form altogether, which leaves a and g.
    form->AddGuidelinePreset(preset);
    form->RemoveGuidelinePreset(preset);
    EXPECT_EQ(form->Guidelines(), (std::vector{a, g}));
}

// Covers a null preset, a null local guideline, and a guideline destroyed while its preset still
// refers to it. Guidelines() has to leave out all three, as a caller would otherwise get entries
// it cannot use.
TEST_F(FormTest, GuidelinesSkipMissingPresetsAndGuidelines) {
    auto form = MakeForm(Grid(50));
    auto a = Line("a", Orientation::Vertical, 0), gone = Line("gone", Orientation::Vertical, 1);
    auto preset = Preset({gone, a});
    form->guidelinesPresets = {Ref<GuidelinesPreset>(), preset};
    form->localGuidelines = {Ref<Guideline>()};
    Engine::Object::DestroyImmediate(gone);
    EXPECT_EQ(form->Guidelines(), std::vector{a});
}

// ---- grid snap

TEST_F(FormTest, GridSnapKeepsItsSubtreeOnTheGridInEditModeDownToANestedSnap) {
    // The outer snap uses cells of 50 and the inner one cells of 10, so the result tells which of
    // them handled a rectangle.
    Engine::Application::SetIsPlaying(false);
    auto root = SceneObject::CreateUI("root");
    auto snap = root->AddComponent<GridSnap>();
    snap->gridSettings = Grid(50);
    auto a = SceneObject::CreateUI("a", root->transform());
    // b sits below an object without a rectangle, so it is reached only if the walk goes on
    // through such objects.
    auto plain = SceneObject::Create("plain", a->transform()); // no rectangle: visited, not snapped
    auto b = SceneObject::CreateUI("b", plain->transform());
    auto inner = SceneObject::CreateUI("inner", root->transform());
    inner->AddComponent<GridSnap>()->gridSettings = Grid(10);
    auto c = SceneObject::CreateUI("c", inner->transform());
    // With cells of 50, 74.9 goes to 50 and 26 (0.52 cells) to 50; with cells of 10 they go to 70
    // and 30. The inner object itself is touched by neither snap, since the outer one stops there
    // and its own skips its own rectangle.
    for (const auto& object : {root, a, b, inner, c}) object->rectTransform()->SetOffsetMin({74.9f, 26});

    Frames(1);
    EXPECT_EQ(root->rectTransform()->offsetMin(), Vector2(74.9f, 26)) << "not its own rectangle";
    EXPECT_EQ(a->rectTransform()->offsetMin(), Vector2(50, 50));
    EXPECT_EQ(b->rectTransform()->offsetMin(), Vector2(50, 50));
    EXPECT_EQ(inner->rectTransform()->offsetMin(), Vector2(74.9f, 26)) << "left to the nested snap";
    EXPECT_EQ(c->rectTransform()->offsetMin(), Vector2(70, 30)) << "the nested snap's own grid";

    // 130 / 50 = 2.6 gives 150 and 10 / 50 = 0.2 gives 0. A change made after the first frame is
    // snapped as well.
    a->rectTransform()->SetOffsetMax({130, 10});
    Frames(1);
    EXPECT_EQ(a->rectTransform()->offsetMax(), Vector2(150, 0)) << "every frame";

    Engine::Application::SetIsPlaying(true);
    a->rectTransform()->SetOffsetMax({130, 10});
    Frames(1);
    EXPECT_EQ(a->rectTransform()->offsetMax(), Vector2(130, 10)) << "nothing while the game runs";
}

// ---- injector

TEST_F(FormTest, InjectableLaysItsRectangleOverTheInjectorFromTheScreensLowerLeftCorner) {
    // Corners are in world space while offsets are in canvas units, so they differ by the scale
    // factor. At scale 1 a missing division would go unnoticed; at 2 a corner at 300 has to give
    // an offset of 150.
    for (float scale : {1.0f, 2.0f}) {
        Engine::Screen::SetResolution(800, 600);
        auto canvas = SceneObject::CreateUI("canvas")->AddComponent<Engine::Canvas>();
        canvas->SetScaleFactor(scale);
        auto panel = SceneObject::CreateUI("panel", canvas->transform());
        // The injector sits under a moved panel and the injectable directly under the canvas, so
        // copying the anchored position from one to the other would not line them up.
        panel->rectTransform()->SetAnchoredPosition({-60, 40});
        auto injector = SceneObject::CreateUI("injector", panel->transform())->AddComponent<FormInjector>();
        auto injectorRect = injector->rectTransform();
        injectorRect->SetSizeDelta({120, 80});
        injectorRect->SetAnchoredPosition({30, -20});
        auto injectable =
            SceneObject::CreateUI("injectable", canvas->transform())->AddComponent<FormInjectable>();
        // The two ends are linked separately here. SetInjector also takes over the injector's
        // rectangle, which the next check needs before any update.
        injector->injectable = injectable;
        injectable->SetInjector(injector);
        ASSERT_EQ(injectable->injectorRect, injectorRect);

        injectable->UpdateRectTransform();
        auto rect = injectable->rectTransform();
        auto corners = injectorRect->GetWorldCorners();
        // With both anchors at the lower left corner, the offsets are plain distances from it:
        // corner 0 gives offsetMin and corner 2, the opposite one, gives offsetMax.
        EXPECT_EQ(rect->anchorMin(), Vector2(0, 0)) << scale;
        EXPECT_EQ(rect->anchorMax(), Vector2(0, 0)) << scale;
        EXPECT_EQ(rect->offsetMin(), Vector2(corners[0].x, corners[0].y) / scale) << scale;
        EXPECT_EQ(rect->offsetMax(), Vector2(corners[2].x, corners[2].y) / scale) << scale;
        EXPECT_EQ(rect->GetWorldCorners(), corners) << scale;
        EXPECT_EQ(injectable->canvas, canvas) << scale;
        // Clears this pass's objects before the next scale builds its own canvas.
        Engine::Object::DestroyImmediate(canvas->sceneObject());
    }
}

TEST_F(FormTest, InjectableWithoutAnInjectorOrACanvasChangesNothing) {
    auto canvas = SceneObject::CreateUI("canvas")->AddComponent<Engine::Canvas>();
    auto injector = SceneObject::CreateUI("injector", canvas->transform())->AddComponent<FormInjector>();
    // This one gets an injector but has no canvas above it; the next has a canvas but no injector.
    // Either lack must stop the update before it writes anchors or offsets.
    auto alone = SceneObject::CreateUI("alone")->AddComponent<FormInjectable>();
    auto unset = SceneObject::CreateUI("unset", canvas->transform())->AddComponent<FormInjectable>();
    alone->SetInjector(injector);
    for (const auto& injectable : {alone, unset}) {
        auto rect = injectable->rectTransform();
        rect->SetOffsetMin({5, 6});
        injectable->UpdateRectTransform();
        EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0.5f)) << injectable->name();
        EXPECT_EQ(rect->offsetMin(), Vector2(5, 6)) << injectable->name();
    }
}

// ---- items set

class ItemsSetTest : public FormTest {
protected:
    static constexpr int kSeed = 7;

    void SetUp() override {
        FormTest::SetUp();
        // SetGlobal hands back the source it replaces, which is kept so that TearDown can restore
        // it.
        previous = Engine::Random::SetGlobal(std::make_shared<Engine::Random>(kSeed));
    }
    void TearDown() override {
        // Restored before the base class tears down, in the reverse order of SetUp.
        Engine::Random::SetGlobal(previous);
        FormTest::TearDown();
    }

    // The ids the global source will draw next, in order.
    static std::vector<int> NextDraws(int count) {
        // The seed does not matter, because the state is overwritten with that of the global
        // source. Drawing from this twin leaves the global source where it was.
        Engine::Random twin(0);
        twin.SetState(Engine::Random::Global()->state());
        std::vector<int> draws;
        // The bounds must equal those Add draws with; a different range would give other numbers
        // from the same state.
        for (int i = 0; i < count; ++i) draws.push_back(twin.RangeInclusive(100, 2147483646));
        return draws;
    }

    std::shared_ptr<Engine::Random> previous;
};

// The first `taken` draws are used up beforehand, so Add has to pass over them and store under
// draws[taken]. With 99 taken it succeeds on the hundredth draw; with 100 taken that one collides
// too and it throws.
TEST_F(ItemsSetTest, AddStoresUnderTheFirstUnusedDrawAndGivesUpAfterAHundred) {
    for (int taken : {0, 2, 99, 100}) {
        ItemsSet<std::string> set;
        const auto draws = NextDraws(101);
        for (int i = 0; i < taken; ++i) set.Set(draws[i], "taken");
        if (taken == 100) {
            try {
                set.Add("new");
                ADD_FAILURE() << "no unique id";
            } catch (const Engine::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "Unable to find unique id");
            }
            // A failed Add stores nothing.
            EXPECT_EQ(set.entries.size(), 100u);
            continue;
        }
        EXPECT_EQ(set.Add("new"), draws[taken]) << taken;
        EXPECT_EQ(set[draws[taken]], "new") << taken;
        EXPECT_GE(draws[taken], 100);
    }
}

TEST_F(ItemsSetTest, IndexerRemoveAndGetIdWorkOnTheFirstMatch) {
    ItemsSet<std::string> set;
    set.Set(5, "a");
    set.Set(6, "b");
    set.Set(7, "a");
    // Replacing keeps the entry's place, so c stands between the two a entries.
    set.Set(6, "c"); // replaces
    EXPECT_EQ(set.Items(), (std::vector<std::string>{"a", "c", "a"}));
    EXPECT_EQ(set[6], "c");
    // An unknown id reads as an empty item instead of failing, so HasId is what tells a missing
    // entry from an empty one.
    EXPECT_EQ(set[99], "");
    EXPECT_TRUE(set.HasId(7));
    EXPECT_FALSE(set.HasId(99));
    EXPECT_EQ(set.GetId("a"), 5);
    EXPECT_EQ(set.GetId("z"), -1);
    // The explicit std::string selects removal by item rather than by id. It takes out the first
    // match, id 5, and leaves the equal item under 7.
    set.Remove(std::string("a"));
    EXPECT_EQ(set.GetId("a"), 7);
    set.Remove(7);
    // Removing an id or an item that is not in the set does nothing.
    set.Remove(99);
    set.Remove(std::string("z"));
    EXPECT_EQ(set.Items(), std::vector<std::string>{"c"});

    // Empty items (none, or a destroyed object) are equal to each other.
    ItemsSet<Ref<SceneObject>> objects;
    auto kept = SceneObject::Create("kept"), gone = SceneObject::Create("gone");
    objects.Set(1, kept);
    objects.Set(2, gone);
    objects.Set(3, {});
    EXPECT_EQ(objects[4], nullptr);
    // The entry under 2 stays in the set but now compares equal to a null Ref, so the search finds
    // it before the null stored under 3.
    Engine::Object::DestroyImmediate(gone);
    EXPECT_EQ(objects.GetId({}), 2);
    // Removes one empty entry, id 2, and not the live object under 1.
    objects.Remove(Ref<SceneObject>());
    EXPECT_EQ(objects.GetId({}), 3);
    EXPECT_EQ(objects.GetId(kept), 1);
}

// ---- data-only components

TEST_F(FormTest, DataOnlyComponentsKeepTheirDataInCopies) {
    auto root = SceneObject::CreateUI("root");
    auto child = SceneObject::CreateUI("child", root->transform());
    auto swap = root->AddComponent<Example::ExampleSkinSwap>();
    // Both references point inside the hierarchy that is copied. The copy must refer to its own
    // parent and child rather than to these.
    swap->nestedPrefabParent = root->rectTransform();
    swap->nestedPrefabChild = child->rectTransform();
    root->AddComponent<PrefabSwapper>()->compatibleSkins = {"winter", "desert"};
    auto asset = Engine::Object::Create<GuidelineAsset>();
    // The asset comes with a guideline of its own as soon as it is created.
    ASSERT_NE(asset->guideline, nullptr);
    // Has nothing to check beyond being constructible, hence the unused variable.
    [[maybe_unused]] ValidatedAssetReferenceAttribute marker;

    auto copy = Engine::Object::Instantiate(root);
    auto copiedSwap = copy->GetComponent<Example::ExampleSkinSwap>();
    EXPECT_EQ(copiedSwap->nestedPrefabParent, copy->rectTransform());
    EXPECT_EQ(copiedSwap->nestedPrefabChild, copy->transform()->GetChild(0));
    EXPECT_EQ(copy->GetComponent<PrefabSwapper>()->compatibleSkins,
              (std::vector<std::string>{"winter", "desert"}));
}

} // namespace

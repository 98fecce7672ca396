/*
 * Checks the order in which a layout applies adapters, reorders and show, hide and reorder
 * animations. Most tests add scripted animations, call Setup or Reorder, and then end an animation
 * by hand with Finish or Fail, so each state in between can be looked at without waiting for
 * frames. What the layout did is read from the calls it recorded, the models it shows and the
 * plays each animation noted. Requests made during an animation wait, and the tests pin down what
 * is left of them when it ends. Further tests cover extensions, design time, sizes and rebuilds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "ui/layouts/DynamicLayoutFadeAnimation.h"
#include "ui/layouts/DynamicLayoutItem.h"
#include "ui/layouts/DynamicLayoutPerElementAnimation.h"
#include "ui/layouts/UniformListAdapter.h"
#include "ui/tests/layouts/LayoutFakes.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::Ref;
using Engine::SceneObject;
using State = DynamicLayout::AnimationState;
using Texts = std::vector<std::string>;
using List = UniformListAdapter<std::string>;

namespace {

// One element's way through a reorder. The defaulted comparison lets a whole vector of moves be
// checked with a single EXPECT_EQ.
struct Move {
    int from;
    int to;
    bool operator==(const Move&) const = default;
};

// One list layout without animations; a test adds just the ones it needs, since each of them
// changes the path a Setup takes. Without any, Setup shows the new models at once.
class DynamicLayoutTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared before and after each test, because several tests provoke failures and count
        // them exactly.
        Engine::UnobservedFailures::Clear();
        cell = MakeTemplate("Cell");
        layoutObject = SceneObject::CreateUI("Layout");
        layout = layoutObject->AddComponent<ListLayout>();
        // A separate object, so the animations outlive a layout that a test deactivates or
        // destroys.
        animationObject = SceneObject::Create("Animations");
    }
    void TearDown() override {
        Engine::UnobservedFailures::Clear();
        EngineTest::TearDown();
    }

    std::shared_ptr<List> MakeList(Texts models) {
        return std::make_shared<List>(cell->sceneObject(), std::move(models), false);
    }
    // Must be called before the Setup whose show is to be held; from then on the layout stays in
    // ShowAnimation until the test calls Finish or Fail.
    Ref<ScriptedAnimation> AddShow() {
        auto show = animationObject->AddComponent<ScriptedAnimation>();
        layout->animations.showAnimation = show;
        return show;
    }
    Ref<ScriptedAnimation> AddHide() {
        auto hide = animationObject->AddComponent<ScriptedAnimation>();
        layout->animations.hideAnimation = hide;
        return hide;
    }
    Ref<ScriptedReorderAnimation> AddReorder() {
        auto reorder = animationObject->AddComponent<ScriptedReorderAnimation>();
        layout->animations.reorderAnimation = reorder;
        return reorder;
    }
    Texts Shown() const { return LayoutFakes::Models(layout->shown); }
    // Reduces the records to their positions and keeps their order, so a comparison also checks
    // the order of the records.
    static std::vector<Move> Moves(const DynamicLayoutReorder& data) {
        std::vector<Move> moves;
        for (const auto& e : data.Elements())
            moves.push_back({e.OriginalPosition(), e.TargetPosition()});
        return moves;
    }

    ElementRef cell;
    Ref<SceneObject> layoutObject;
    Ref<ListLayout> layout;
    Ref<SceneObject> animationObject;
};

// While the show of a is held, b and c are requested. Only c may be shown afterwards: the plays
// are show:1 for a and show:3 for c, with no show:2 for b. With a hide animation, a stays visible
// until that has ended as well.
TEST_F(DynamicLayoutTest, SetupsDuringAShowCollapseIntoTheLast) {
    for (bool withHide : {false, true}) {
        SCOPED_TRACE(withHide);
        // Each pass builds its layout anew, so the hide added in the second pass can't meet
        // animations or adapters from the first.
        SetUp();
        auto show = AddShow();
        auto hide = withHide ? AddHide() : Ref<ScriptedAnimation>();
        layout->Setup(MakeList({"a"}));
        EXPECT_EQ(layout->animationState(), State::ShowAnimation);
        layout->Setup(MakeList({"b1", "b2"}));
        layout->Setup(MakeList({"c1", "c2", "c3"}));
        EXPECT_EQ(Shown(), (Texts{"a"}));

        show->Finish();
        if (withHide) {
            EXPECT_EQ(hide->plays, (Lines{"hide:1"}));
            EXPECT_EQ(layout->animationState(), State::HideAnimation);
            EXPECT_EQ(Shown(), (Texts{"a"}));
            hide->Finish();
        }
        EXPECT_EQ(Shown(), (Texts{"c1", "c2", "c3"}));
        EXPECT_EQ(show->plays, (Lines{"show:1", "show:3"}));
        EXPECT_EQ(layout->animationState(), State::ShowAnimation);
        show->Finish();
        EXPECT_EQ(layout->animationState(), State::None);
        TearDown();
    }
}

TEST_F(DynamicLayoutTest, ReordersDuringAnAnimationCombineIntoOne) {
    // Each entry of an order names the old position whose model moves there. In the second case
    // {1, 0, 2} turns a, b, c into b, a, c, and {0, 2, 1} turns that into b, c, a; a thus goes
    // from 0 to 2, b from 1 to 0 and c from 2 to 1. In the first case the two orders cancel out,
    // and one reorder is still played, with each element staying in place.
    struct Case {
        NewOrder first, second;
        std::vector<Move> moves;
        Texts after;
    };
    for (const Case& c : {Case{{1, 2, 0}, {2, 0, 1}, {{0, 0}, {1, 1}, {2, 2}}, {"a", "b", "c"}},
                          Case{{1, 0, 2}, {0, 2, 1}, {{0, 2}, {1, 0}, {2, 1}}, {"b", "c", "a"}}}) {
        SetUp();
        auto show = AddShow();
        auto reorder = AddReorder();
        auto adapter = MakeList({"a", "b", "c"});
        layout->Setup(adapter);
        // Copied before the reorders, because the original positions in the records refer to this
        // order.
        const Texts before = Shown();
        adapter->Reorder(c.first);
        adapter->Reorder(c.second);
        EXPECT_TRUE(reorder->plays.empty());

        show->Finish();
        ASSERT_EQ(reorder->plays.size(), 1u);
        const auto& data = reorder->plays[0];
        EXPECT_EQ(Moves(data), c.moves);
        // Each record moves the element that showed the model of its original position.
        for (const auto& e : data.Elements())
            EXPECT_EQ(e.RectTransform()->GetComponent<Cell>()->model,
                      before[static_cast<std::size_t>(e.OriginalPosition())]);
        EXPECT_EQ(Shown(), c.after);
        TearDown();
    }
}

// Heights follow the text: 10, 20 and 30. The new order is ccc, a, bb, so their tops move to 0, 30
// and 40. Only positions 0 and 1 are visible, and bb ends at position 2, so that element has to be
// forced into existence to have a target rectangle.
TEST_F(DynamicLayoutTest, TheReorderStepRecordsOldAndNewRectanglesAndForcesMissingTargets) {
    auto reorder = AddReorder();
    auto adapter = MakeList({"a", "bb", "ccc"});
    layout->visible = {0, 1};
    // Looks the model up in the layout's current adapter on each call, so the heights follow the
    // new order after the reorder.
    layout->heightOf = [this](int p) {
        auto list = std::dynamic_pointer_cast<List>(layout->adapter);
        return 10.0f * static_cast<float>(list->models.at(static_cast<std::size_t>(p)).size());
    };
    layout->Setup(adapter);
    layout->calls.clear();

    adapter->Reorder({2, 0, 1});
    EXPECT_EQ(layout->animationState(), State::ReorderAnimation);
    // The order is part of the check: the missing element is made before the changes are flushed,
    // and manual positioning starts last, once the layout has arranged the new order.
    EXPECT_EQ(layout->calls, (Lines{"BeforeAdapterChanged", "OnAdapterChanged", "ForceElementCreated 2 on",
                                    "FlushChanges", "SetManualPositioningMode on"}));
    ASSERT_EQ(reorder->plays.size(), 1u);
    const auto& elements = reorder->plays[0].Elements();
    ASSERT_EQ(elements.size(), 3u);
    struct Expected {
        int from, to;
        Engine::Rect original, target;
        std::string model;
    };
    const Expected expected[] = {{0, 1, {0, 0, 100, 10}, {0, 30, 100, 10}, "a"},
                                 {1, 2, {0, 10, 100, 20}, {0, 40, 100, 20}, "bb"},
                                 {2, 0, {0, 30, 100, 30}, {0, 0, 100, 30}, "ccc"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(elements[i].OriginalPosition(), expected[i].from);
        EXPECT_EQ(elements[i].TargetPosition(), expected[i].to);
        EXPECT_EQ(elements[i].OriginalRect(), expected[i].original);
        EXPECT_EQ(elements[i].TargetRect(), expected[i].target);
        EXPECT_EQ(elements[i].RectTransform()->GetComponent<Cell>()->model, expected[i].model);
    }

    layout->calls.clear();
    reorder->Finish();
    // The elements were already arranged for the new order before the animation, so its end only
    // hands positioning back and arranges nothing again.
    EXPECT_EQ(layout->calls, (Lines{"SetManualPositioningMode off"}));
    EXPECT_EQ(layout->animationState(), State::None);
}

// With no reorder animation set, a reorder goes the way of a new adapter: both old elements are
// hidden first (hide:2), and b, a appears when the hide ends.
TEST_F(DynamicLayoutTest, ReorderWithoutAnimationShowsTheNewOrderThroughAFullSetup) {
    auto hide = AddHide();
    auto adapter = MakeList({"a", "b"});
    layout->Setup(adapter);
    adapter->Reorder({1, 0});
    EXPECT_EQ(hide->plays, (Lines{"hide:2"}));
    hide->Finish();
    EXPECT_EQ(Shown(), (Texts{"b", "a"}));
}

// There is nothing to hide after an empty list, so a appears at once. The third Setup is the
// counterpart: now one element is shown, and the hide plays for it.
TEST_F(DynamicLayoutTest, AnEmptyAppliedAdapterSkipsTheHide) {
    auto hide = AddHide();
    layout->Setup(MakeList({}));
    layout->Setup(MakeList({"a"}));
    EXPECT_TRUE(hide->plays.empty());
    EXPECT_EQ(Shown(), (Texts{"a"}));
    layout->Setup(MakeList({"b"}));
    EXPECT_EQ(hide->plays, (Lines{"hide:1"}));
}

TEST_F(DynamicLayoutTest, SetupOfNoneReturnsTheElementsAndOwesNoArrangement) {
    auto extension = SceneObject::Create("Extension")->AddComponent<RecordingExtension>();
    layout->AddExtension(extension);
    layout->Setup(MakeList({"a", "b"}));
    // A copy, since the layout's own list changes with the next Setup and the test still needs the
    // old elements.
    auto elements = layout->shown;
    layout->calls.clear();
    // Empties the record, so the next Take holds only what the Setup with no adapter causes.
    extension->Take();

    layout->Setup(nullptr);
    // The old elements are given back, but no OnAdapterChanged follows, as there is nothing to
    // arrange.
    EXPECT_EQ(layout->calls, (Lines{"BeforeAdapterChanged"}));
    EXPECT_EQ(extension->Take(), (Lines{"disabled 0", "disabled 1"}));
    EXPECT_EQ(layout->ElementsCount(), 0);
    for (const auto& e : elements)
        EXPECT_FALSE(e.RectTransform()->sceneObject()->activeSelf());

    // The cleared cache hands the same elements to the next adapter, and the extension is attached again.
    layout->Setup(MakeList({"c", "d"}));
    // The cache hands back the element returned last: 0 and then 1 went in, so the new position 0
    // gets the old element 1. A child count still at 2 shows that no further objects were made.
    EXPECT_EQ(layout->shown[0].RectTransform(), elements[1].RectTransform());
    EXPECT_EQ(layoutObject->transform()->childCount(), 2);
    EXPECT_EQ(extension->Take(), (Lines{"enabled 0", "enabled 1"}));
}

// No adapter is a request in its own right. If the queue took null to mean that nothing is
// waiting, a would stay on screen after the show.
TEST_F(DynamicLayoutTest, SetupOfNoneDuringAnAnimationIsNotLost) {
    auto show = AddShow();
    layout->Setup(MakeList({"a"}));
    layout->Setup(nullptr);
    show->Finish();
    EXPECT_EQ(layout->ElementsCount(), 0);
    EXPECT_TRUE(layout->shown.empty());
}

// Setup on an inactive layout records no call at all; the arrangement is owed and made up for when
// the object is enabled. The second round of switching off and on must add nothing, since the debt
// has been paid by then.
TEST_F(DynamicLayoutTest, AnAdapterAppliedWhileInactiveIsArrangedAtTheNextEnableOnce) {
    layoutObject->SetActive(false);
    layout->Setup(MakeList({"a"}));
    EXPECT_TRUE(layout->calls.empty());
    layoutObject->SetActive(true);
    EXPECT_EQ(layout->calls, (Lines{"OnAdapterChanged"}));
    layoutObject->SetActive(false);
    layoutObject->SetActive(true);
    EXPECT_EQ(layout->calls, (Lines{"OnAdapterChanged"}));
    EXPECT_EQ(Shown(), (Texts{"a"}));
}

// A second AddExtension with the same extension is ignored, so there is one attach and one line
// per element. On removal the shown element is reported as disabled before the detach, which lets
// an extension release what it did to each element. Removing one that was not added, or was
// already removed, calls nothing.
TEST_F(DynamicLayoutTest, ExtensionsAttachOnceAndOnlyAddedOnesDetach) {
    auto extension = SceneObject::Create("Extension")->AddComponent<RecordingExtension>();
    auto stranger = SceneObject::Create("Stranger")->AddComponent<RecordingExtension>();
    layout->AddExtension(extension);
    layout->AddExtension(extension);
    EXPECT_EQ(extension->Take(), (Lines{"attach"}));
    layout->Setup(MakeList({"a"}));
    layout->Setup(MakeList({"b"}));
    EXPECT_EQ(extension->Take(), (Lines{"enabled 0", "disabled 0", "enabled 0"}));

    layout->RemoveExtension(stranger);
    EXPECT_TRUE(stranger->calls.empty());
    layout->RemoveExtension(extension);
    EXPECT_EQ(extension->Take(), (Lines{"disabled 0", "detach"}));
    layout->RemoveExtension(extension);
    EXPECT_TRUE(extension->calls.empty());
}

// The waiting adapter is applied even though the show ended in an error, otherwise the layout
// would be stuck in ShowAnimation. The error isn't swallowed: exactly one unobserved failure
// remains to be taken.
TEST_F(DynamicLayoutTest, AFailingShowCountsAsEndedAndPlaysTheQueue) {
    auto show = AddShow();
    layout->Setup(MakeList({"a"}));
    layout->Setup(MakeList({"b1", "b2"}));
    show->Fail(std::make_exception_ptr(std::runtime_error("show broke")));
    EXPECT_EQ(Shown(), (Texts{"b1", "b2"}));
    EXPECT_EQ(show->plays, (Lines{"show:1", "show:2"}));
    show->Finish();
    EXPECT_EQ(layout->animationState(), State::None);
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
}

// b and c both arrive during the first hide, so c is the one left when it fails. No show animation
// is set, hence the state goes straight to None.
TEST_F(DynamicLayoutTest, AFailingHideStillAppliesThePendingAdapter) {
    auto hide = AddHide();
    layout->Setup(MakeList({"a"}));
    layout->Setup(MakeList({"b"}));
    layout->Setup(MakeList({"c"}));
    EXPECT_EQ(layout->animationState(), State::HideAnimation);
    hide->Fail(std::make_exception_ptr(std::runtime_error("hide broke")));
    EXPECT_EQ(layout->animationState(), State::None);
    EXPECT_EQ(Shown(), (Texts{"c"}));
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
}

TEST_F(DynamicLayoutTest, AFailingReorderEndsManualPositioningAndPlaysTheQueue) {
    auto reorder = AddReorder();
    auto adapter = MakeList({"a", "b"});
    layout->Setup(adapter);
    adapter->Reorder({1, 0});
    layout->Setup(MakeList({"c"}));
    // The reorder has already arranged its new order while its animation is still running; c has
    // to wait.
    EXPECT_EQ(Shown(), (Texts{"b", "a"}));
    layout->calls.clear();
    reorder->Fail(std::make_exception_ptr(std::runtime_error("reorder broke")));
    // Manual positioning must end before the queued adapter is applied, or the layout would
    // arrange c while it still leaves positions to the animation.
    EXPECT_EQ(layout->calls,
              (Lines{"SetManualPositioningMode off", "BeforeAdapterChanged", "OnAdapterChanged"}));
    EXPECT_EQ(layout->animationState(), State::None);
    EXPECT_EQ(Shown(), (Texts{"c"}));
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
}

// The exception comes from the layout's own arrangement, in the step that runs after the hide. It
// must surface as one failure and leave the state at None, so that later requests aren't blocked.
TEST_F(DynamicLayoutTest, AFailingSubclassEndsTheDetachedStepWithoutRetry) {
    auto hide = AddHide();
    layout->Setup(MakeList({"a"}));
    layout->Setup(MakeList({"b"}));
    layout->onAdapterChanged = [] { throw std::runtime_error("arrangement broke"); };
    hide->Finish();
    EXPECT_EQ(layout->animationState(), State::None);
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
    // With the hook gone, a retry would succeed and leave a line in calls; two frames with no line
    // show that there is none.
    layout->onAdapterChanged = nullptr;
    layout->calls.clear();
    Frames(2);
    EXPECT_TRUE(layout->calls.empty());
    layout->Setup(MakeList({"c"}));
    // The layout still works after the failure: the Setup with c starts a second hide.
    EXPECT_EQ(hide->plays.size(), 2u);
}

// A reorder while idle starts two animations, the reorder itself and a show. Whichever ends first,
// the state then names the one still running and c keeps waiting; only the end of the second one
// lets it in.
TEST_F(DynamicLayoutTest, AReorderAndTheShowItStartedMustBothEndBeforeTheQueuePlays) {
    for (bool reorderEndsFirst : {true, false}) {
        SCOPED_TRACE(reorderEndsFirst);
        SetUp();
        auto show = AddShow();
        auto reorder = AddReorder();
        auto adapter = MakeList({"a", "b"});
        layout->Setup(adapter);
        show->Finish();
        adapter->Reorder({1, 0});
        EXPECT_EQ(show->Running(), 1u);
        EXPECT_EQ(reorder->pending.size(), 1u);
        layout->Setup(MakeList({"c"}));

        if (reorderEndsFirst) {
            reorder->Finish();
            EXPECT_EQ(layout->animationState(), State::ShowAnimation);
        } else {
            show->Finish();
            EXPECT_EQ(layout->animationState(), State::ReorderAnimation);
        }
        EXPECT_EQ(Shown(), (Texts{"b", "a"}));
        if (reorderEndsFirst)
            show->Finish();
        else
            reorder->Finish();
        EXPECT_EQ(Shown(), (Texts{"c"}));
        // The last show is the one for c with its single element, so the queue was played after
        // both had ended.
        EXPECT_EQ(show->plays.back(), "show:1");
        TearDown();
    }
}

// The fade works on the whole layout, and the show that follows is of another class that can't be
// relied on to undo it. The group's alpha has to be 1 again after the hide, otherwise b would be
// in place but transparent.
TEST_F(DynamicLayoutTest, AFadeHideBeforeAShowOfAnotherKindLeavesTheNewContentVisible) {
    auto fade = animationObject->AddComponent<DynamicLayoutFadeAnimation>();
    fade->time = 0.1f;
    layout->animations.hideAnimation = fade;
    layout->animations.showAnimation = animationObject->AddComponent<DynamicLayoutPerElementAnimation>();
    layout->Setup(MakeList({"a"}));
    Frames(2);
    layout->Setup(MakeList({"b"}));
    auto group = layoutObject->GetComponent<Engine::CanvasGroup>();
    ASSERT_TRUE(group);
    // Ten frames of 0.05 make 0.5 seconds, five times the fade's 0.1.
    Frames(10, 0.05f);
    EXPECT_EQ(Shown(), (Texts{"b"}));
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(DynamicLayoutTest, ALayoutDestroyedDuringAFadeRaisesNothing) {
    for (bool duringShow : {false, true}) {
        SCOPED_TRACE(duringShow);
        SetUp();
        auto fade = animationObject->AddComponent<DynamicLayoutFadeAnimation>();
        fade->time = 0.5f;
        (duringShow ? layout->animations.showAnimation : layout->animations.hideAnimation) = fade;
        auto adapter = MakeList({"a"});
        layout->Setup(adapter);
        // A hide needs something on screen and a successor, so this pass requests a second adapter
        // to start it.
        if (!duringShow) layout->Setup(MakeList({"b"}));
        Frames(3);
        // Destroy comes in the middle of the 0.5 second fade, and the adapter reorders before
        // another frame has run. The 60 frames that follow give a leftover animation step the
        // chance to touch the destroyed object.
        Engine::Object::Destroy(layoutObject);
        adapter->Reorder({0});
        Frames(60);
        // Errors are looked for in two places, as a failure nobody observed and as an exception in
        // the log.
        EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
        EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
        // The destroyed layout no longer listens to its adapter.
        EXPECT_EQ(adapter->reordered.Count(), 1u);
        TearDown();
    }
}

TEST_F(DynamicLayoutTest, AtDesignTimeMockElementsShowWithoutAnimations) {
    Engine::Application::SetIsPlaying(false);
    auto first = MakeTemplate("First");
    auto second = MakeTemplate("Second");
    auto object = SceneObject::CreateUI("Preview");
    // Inactive until the mock elements and animations are set, because the preview is built when
    // the object is enabled.
    object->SetActive(false);
    auto preview = object->AddComponent<ListLayout>();
    preview->mockElements = {first, ElementRef(), second};
    auto show = animationObject->AddComponent<ScriptedAnimation>();
    preview->animations.showAnimation = show;
    preview->animations.hideAnimation = show;
    object->SetActive(true);

    // The empty reference between the two templates is skipped and leaves no gap, so Second takes
    // position 1.
    ASSERT_EQ(preview->shown.size(), 2u);
    EXPECT_EQ(preview->shown[0].RectTransform()->GetComponent<Cell>()->name(), "First(Clone)");
    EXPECT_EQ(preview->shown[1].RectTransform()->GetComponent<Cell>()->name(), "Second(Clone)");
    for (const auto& e : preview->shown)
        EXPECT_TRUE(Engine::HasFlags(e.RectTransform()->sceneObject()->hideFlags(),
                                     Engine::HideFlags::HideInHierarchy | Engine::HideFlags::DontSave));
    // No frame is run here: the result is checked right after the call. The child count of 2 shows
    // that a rebuild doesn't pile new clones on top of the old ones.
    preview->MarkForRebuild();
    EXPECT_EQ(preview->shown.size(), 2u);
    EXPECT_EQ(object->transform()->childCount(), 2);
    EXPECT_TRUE(show->plays.empty());
    Engine::Application::SetIsPlaying(true);
}

// The layout reports its height to the engine's layout system, and the fitter turns it into the
// real size of the rectangle. That takes a layout pass, which is why a frame runs between
// SetupHeight and the check of the rectangle.
TEST_F(DynamicLayoutTest, ANewHeightReachesASizeFitter) {
    auto fitter = layoutObject->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    layout->SetupHeight(120);
    layout->SetupWidth(80);
    EXPECT_EQ(layout->minHeight(), 120);
    EXPECT_EQ(layout->flexibleHeight(), 120);
    EXPECT_EQ(layout->preferredWidth(), 80);
    Frames(1);
    EXPECT_EQ(layoutObject->rectTransform()->rect().height(), 120);
}

// The first size an item sees is only its baseline: 50 reports nothing. A step of 0.0005 is too
// small to count as a change, 60 is reported once, and NotifyChanged reports without any change of
// size.
TEST_F(DynamicLayoutTest, AnItemReportsSizeChangesAfterTheFirst) {
    auto object = SceneObject::CreateUI("Item", layoutObject->transform());
    auto item = object->AddComponent<DynamicLayoutItem>();
    int changes = 0;
    item->changed.Add([&](const Ref<DynamicLayoutItem>& changed) {
        EXPECT_EQ(changed, item);
        ++changes;
    });
    auto resize = [&](float height) {
        // The size change is noticed during a frame, so each resize runs one before the count is
        // checked.
        object->rectTransform()->SetSizeDelta({100, height});
        Frames(1);
    };
    resize(50);
    EXPECT_EQ(changes, 0);
    resize(50.0005f);
    EXPECT_EQ(changes, 0);
    resize(60);
    EXPECT_EQ(changes, 1);
    item->NotifyChanged();
    EXPECT_EQ(changes, 2);
}

// While playing, a mark only leaves a note for the next frame, so two marks in a row cause a
// single rebuild. The second frame shows that the note was cleared: the record still holds the
// same two calls.
TEST_F(DynamicLayoutTest, AMarkedLayoutRebuildsInTheNextFrame) {
    layout->Setup(MakeList({"a"}));
    layout->calls.clear();
    layout->MarkForRebuild();
    layout->MarkForRebuild();
    EXPECT_TRUE(layout->calls.empty());
    Frames(1);
    EXPECT_EQ(layout->calls, (Lines{"BeforeAdapterChanged", "OnAdapterChanged"}));
    Frames(1);
    EXPECT_EQ(layout->calls.size(), 2u);
    EXPECT_EQ(Shown(), (Texts{"a"}));
}

} // namespace

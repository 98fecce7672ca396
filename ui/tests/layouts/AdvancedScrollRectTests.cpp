/*
 * Tests a scroll view whose limits can be widened by modifiers and whose moves are timed glides
 * towards a normalized target. The tests rely on the fixture's content of 300 on a view of 100, so
 * the content travels 200 units: y = 0 is the top with position 1, y = 200 the bottom with
 * position 0. Drags, wheel, scrollbars and direct calls change the content, and a late step then
 * advances glides and raises change events, so many checks need a frame first. The last test
 * covers the shared options, which are static and have to be reset around it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "engine/ui/Scrollbar.h"
#include "ui/tests/layouts/ScrollFixture.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

using AdvancedScrollRectTest = ScrollTest;

// Position is 1 - y / 200 for the vertical axis, so y = 100 gives 0.5.
TEST_F(AdvancedScrollRectTest, NormalizedPositionFollowsTheContentAndASmallContentCountsAsViewSized) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    content->SetAnchoredPosition({0, 100});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_TRUE(scroll->vScrollingNeeded());

    // A content of 60 is smaller than the view of 100. It is treated as 100 high, which leaves a
    // travel of 0 and must not lead to a division by it.
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 60});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // Counted as a 100-high content on the view (placed by its top pivot), it has nothing to move.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_FALSE(scroll->vScrollingNeeded());
}

// Limits of -0.25 to 1.25 add 0.25 * 200 = 50 free units past each edge. Beyond that an overshoot
// of x moves the content (1 - 1 / (0.55 * x / 100 + 1)) * 100: 20 becomes 9.909, hence 59.909 in
// all, and 40 without the modifier becomes 18.033.
TEST_F(AdvancedScrollRectTest, ElasticDragIsResistedOnlyPastTheModifiedLimits) {
    struct Case {
        const char* name;
        bool withModifier;
        float drag;
        float expected;
    };
    const std::vector<Case> cases = {
        {"inside the widened limits", true, 40, -40},
        {"50 free, then the rubber band for 20", true, 70, -59.909f},
        {"past the usual top edge", false, 40, -18.033f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto limits = std::make_shared<FixedLimits>(Vector2(-0.25f, -0.25f), Vector2(1.25f, 1.25f));
        if (c.withModifier) scroll->AddLimitModifier(limits);
        content->SetAnchoredPosition({0, 0});
        BeginDragBy({0, -c.drag});
        EXPECT_NEAR(content->anchoredPosition().y, c.expected, 1e-2f);
        // Without inertia the release starts no glide that would run on into the next case.
        scroll->SetInertia(false);
        Release();
        scroll->SetInertia(true);
        // Also runs in the case that added no modifier, so removing an unknown one has to be
        // accepted.
        scroll->RemoveLimitModifier(limits);
    }
}

TEST_F(AdvancedScrollRectTest, AnimationTargetsAreClampedToTheLimitsOnBothAxes) {
    // The fixture scrolls vertically only, so the horizontal axis is switched on to test both.
    scroll->SetHorizontal(true);
    content->SetSizeDelta({200, 300});
    scroll->AddLimitModifier(std::make_shared<FixedLimits>(Vector2(-0.25f, -0.25f), Vector2(1.25f, 1.25f)));
    scroll->MoveToNormalizedPosition({-3, 3}, Engine::AnimationCurve::Linear(0, 0, 1, 1), 0.5f);
    EXPECT_EQ(scroll->AnchorTarget(), Vector2(-0.25f, 1.25f));
    // The overload without curve and duration must clamp in the same way.
    scroll->MoveToNormalizedPosition({3, -3});
    EXPECT_EQ(scroll->AnchorTarget(), Vector2(1.25f, -0.25f));
    EXPECT_EQ(scroll->ConstraintPosition({0.5f, 2}), Vector2(0.5f, 1.25f));
}

// Duration is speed / deceleration, at most 2 s, and the distance is speed * duration over the
// content length. 120 / 1000 gives 0.12 s and 14.4 units, and 0.5 - 14.4 / 300 = 0.452. 5000 /
// 1000 would be 5 s, so it is cut to 2, and its target far below 0 is clamped to 0.
TEST_F(AdvancedScrollRectTest, AReleaseWithInertiaGlidesForTheTimeItsSpeedGivesAtMostTwoSeconds) {
    struct Case {
        const char* name;
        Vector2 velocity;
        float deceleration;
        float duration;
        float target;
    };
    const std::vector<Case> cases = {
        {"120 over 1000", {0, 120}, 1000, 0.12f, 0.452f},
        {"cut to 2 s (the target clamped to the limits)", {0, 5000}, 1000, 2, 0},
        {"no velocity", {0, 0}, 1000, 0, 0.5f},
        {"no deceleration: stays", {0, 120}, 0, 0, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        content->SetAnchoredPosition({0, 100});
        options->averageDeceleration = c.deceleration;
        auto data = Primary();
        scroll->OnBeginDrag(data);
        // Set between begin and end, because the release works out its glide from the velocity at
        // that moment.
        scroll->SetVelocity(c.velocity);
        scroll->OnEndDrag(data);
        EXPECT_TRUE(scroll->IsDuringAnchor());
        EXPECT_NEAR(scroll->fullAnchorTime, c.duration, 1e-5f);
        EXPECT_NEAR(scroll->AnchorTarget().y, c.target, 1e-4f);
        // The x axis has no speed and nothing to scroll, which is where a 0 / 0 could slip in
        // unseen by the checks on y.
        EXPECT_FALSE(std::isnan(scroll->AnchorTarget().x));
        // Enough frames to outlast the 2-s cap.
        Frames(130);
        EXPECT_FALSE(scroll->IsDuringAnchor());
    }
}

TEST_F(AdvancedScrollRectTest, ZeroDivisorsGiveNoNaN) {
    // A glide of zero length takes no time whatever the average velocity; a real one over an average
    // velocity of 0 takes the 2-s cap.
    options->averageVelocity = 0;
    // The content is already at 1, so the distance is 0 and the duration would be 0 / 0 without a
    // special case.
    scroll->MoveToNormalizedPosition({0, 1});
    EXPECT_EQ(scroll->fullAnchorTime, 0);
    scroll->MoveToNormalizedPosition({0, 0.5f});
    EXPECT_EQ(scroll->fullAnchorTime, 2);

    // A glide of duration 0 ends at its target in the next step, also in a frame of delta 0.
    started = finished = 0;
    scroll->MoveToNormalizedPosition({0, 0.25f}, options->anchorDynamic, 0);
    // Progress is time over duration, here 0 / 0. The glide must still arrive, end, and report
    // start and finish once each.
    Engine::Application::Step(0);
    EXPECT_FALSE(scroll->IsDuringAnchor());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);

    // A frame of delta 0 while dragging leaves the velocity as it was.
    auto data = Primary();
    scroll->OnBeginDrag(data);
    scroll->SetVelocity({0, 30});
    // Moves the content by 10 in a frame of no time. Dividing one by the other would replace the
    // 30 with infinity.
    content->SetAnchoredPosition({0, 10});
    Engine::Application::Step(0);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 30));
    scroll->OnEndDrag(data);

    // A content of no length leaves the release's target where the axis is.
    scroll->rectTransform()->SetSizeDelta({100, 0});
    content->SetSizeDelta({0, 0});
    Frames(1);
    // Read after a frame with the new sizes. The release divides its distance by the content
    // length, now 0, so the target has to stay at this value instead of becoming infinite.
    float before = scroll->verticalNormalizedPosition();
    scroll->OnBeginDrag(data);
    scroll->SetVelocity({0, 120});
    scroll->OnEndDrag(data);
    EXPECT_FLOAT_EQ(scroll->AnchorTarget().y, before);
}

// A release with inertia goes through a glide even when the velocity is 0, so start and finish are
// both raised. Without inertia the content is put back within the limits directly.
TEST_F(AdvancedScrollRectTest, AZeroVelocityReleaseEndsNextFrameAndWithoutInertiaSnapsIntoTheLimits) {
    BeginDragBy({0, 50});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50);
    scroll->SetVelocity({0, 0});
    events->InjectPointerUp(pointer);
    Engine::Application::Step(0); // the release, in a frame that lets no velocity build up
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1) << "a 0-s glide ends in the release frame's late step";
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50);

    scroll->SetInertia(false);
    BeginDragBy({0, -60}); // 60 past the top edge
    EXPECT_GT(content->anchoredPosition().y, 0 - 0.001f - 60);
    EXPECT_LT(content->anchoredPosition().y, 0);
    Release();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "back at the top in one step, no spring";
    // Still the count from the first release: the return without inertia raises no start.
    EXPECT_EQ(started, 1);
}

TEST_F(AdvancedScrollRectTest, MovesDuringADragWaitOrAreIgnored) {
    auto data = Primary();
    scroll->OnBeginDrag(data);
    // A move that leaves curve and duration to the options is dropped during a drag: no glide and
    // no start event.
    scroll->MoveToNormalizedPosition({0, 0});
    EXPECT_FALSE(scroll->IsDuringAnchor());
    EXPECT_EQ(started, 0);

    // A move with its own curve and duration is accepted but holds still until the drag ends. The
    // 20 frames are longer than its 0.1 s, so without the pause it would already have arrived.
    scroll->MoveToNormalizedPosition({0, 0}, Engine::AnimationCurve::Linear(0, 0, 1, 1), 0.1f);
    EXPECT_TRUE(scroll->IsDuringAnchor());
    Frames(20);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "paused while dragging";
    // With inertia the end of the drag would start a release glide of its own in place of the
    // waiting one.
    scroll->SetInertia(false);
    scroll->OnEndDrag(data);
    Frames(20);
    EXPECT_FALSE(scroll->IsDuringAnchor());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
}

// Just the vertical axis is free, so the larger wheel component, the 3 on x, is used for it: 3 *
// 10 = 30. Taking y alone would move the content by 10.
TEST_F(AdvancedScrollRectTest, TheWheelScrollsOnlyTheFreeAxisAndStartsNoGlide) {
    scroll->SetScrollSensitivity(10);
    events->InjectScroll({400, 300}, {3, 1});
    Frames(1);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 30));
    EXPECT_FALSE(scroll->IsDuringAnchor());
    EXPECT_EQ(started, 0);
}

// A normalized change is turned into units first: 0.008 / 200 asks for a move of 0.008, which is
// too small to act on, while 0.02 goes through. The position changes at once, but the event waits
// for the late step and is not repeated while nothing moves.
TEST_F(AdvancedScrollRectTest, SmallNormalizedChangesMoveNothingAndRaiseNothing) {
    int changes = 0;
    scroll->onValueChanged().Add([&](Vector2) { ++changes; });
    scroll->SetVerticalNormalizedPosition(1 - 0.008f / 200);
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(changes, 0);
    scroll->SetVerticalNormalizedPosition(1 - 0.02f / 200);
    EXPECT_NEAR(content->anchoredPosition().y, 0.02f, 1e-3f);
    EXPECT_EQ(changes, 0) << "raised in the late step";
    Frames(1);
    EXPECT_EQ(changes, 1);
    Frames(1);
    EXPECT_EQ(changes, 1);
}

TEST_F(AdvancedScrollRectTest, ScrollbarsFollowSizeAndPosition) {
    auto bar = SceneObject::CreateUI("bar", scroll->transform())->AddComponent<Engine::Scrollbar>();
    // With this direction the bar's value runs like the normalized position, 1 at the top and 0 at
    // the bottom.
    bar->SetDirection(Engine::Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->size(), 1.0f / 3);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    // The part of the view still covered by content counts: (100 - 20) / 300 instead of 100 / 300,
    // so the handle shrinks during an overshoot.
    content->SetAnchoredPosition({0, -20}); // 20 past the top
    Frames(1);
    EXPECT_FLOAT_EQ(bar->size(), 80.0f / 300);
    content->SetAnchoredPosition({0, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(bar->size(), 1.0f / 3);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // Works in the other direction without a frame in between: value 0 puts the content at the
    // bottom, y = 200.
    bar->SetValue(0); // the scrollbar drives the view
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
}

// Permanent follows the axis switch whatever the content's size, so it shows even for a content of
// 60. The two hiding modes follow whether the content is higher than the view.
TEST_F(AdvancedScrollRectTest, ScrollbarVisibilityModes) {
    using V = AdvancedScrollRect::ScrollbarVisibility;
    struct Case {
        const char* name;
        V visibility;
        bool vertical;
        float contentHeight;
        bool active;
    };
    const std::vector<Case> cases = {
        {"permanent, axis on", V::Permanent, true, 60, true},
        {"permanent, axis off", V::Permanent, false, 300, false},
        {"auto-hide, needed", V::AutoHide, true, 300, true},
        {"auto-hide, not needed", V::AutoHide, true, 60, false},
        {"expand, not needed", V::AutoHideAndExpandViewport, true, 60, false},
        {"expand, needed", V::AutoHideAndExpandViewport, true, 300, true},
    };
    auto bar = SceneObject::CreateUI("bar", scroll->transform())->AddComponent<Engine::Scrollbar>();
    scroll->SetVerticalScrollbar(bar);
    // One bar serves all the cases, so it also has to come back after being hidden and hide again
    // after being shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetVerticalScrollbarVisibility(c.visibility);
        scroll->SetVertical(c.vertical);
        content->SetSizeDelta({0, c.contentHeight});
        Frames(1);
        EXPECT_EQ(bar->sceneObject()->activeSelf(), c.active);
    }
}

TEST_F(AdvancedScrollRectTest, ExpandViewportShrinksTheViewForTheScrollbarOnlyWhileScrollingIsNeeded) {
    auto viewport = SceneObject::CreateUI("viewport", scroll->transform())->rectTransform();
    // The content has to sit under the viewport, as the view is then measured on that rectangle
    // rather than on the scroll view itself.
    content->SetParent(viewport, false);
    scroll->SetViewport(viewport);
    auto bar = SceneObject::CreateUI("bar", scroll->transform())->AddComponent<Engine::Scrollbar>();
    bar->rectTransform()->SetSizeDelta({20, 100});
    scroll->SetVerticalScrollbar(bar);
    scroll->SetVerticalScrollbarSpacing(5);
    scroll->SetVerticalScrollbarVisibility(
        AdvancedScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    Frames(2);
    // The bar's width plus the spacing is taken off: 20 + 5 = 25, which leaves 75 of 100.
    EXPECT_EQ(viewport->sizeDelta(), Vector2(-25, 0));
    EXPECT_FLOAT_EQ(viewport->rect().width(), 75);

    // 60 fits the view, so the bar is hidden and the viewport gets its full width back, spacing
    // included.
    content->SetSizeDelta({0, 60});
    scroll->SetDirty();
    Frames(2);
    EXPECT_EQ(viewport->sizeDelta(), Vector2(0, 0));
    EXPECT_FALSE(bar->sceneObject()->activeSelf());
}

// Written without the fixture, because it deals with the options themselves. They are held
// statically, so each part first clears them with SetOptions({}) and the next Options() call has
// to load them.
TEST(AdvancedScrollRectOptionsTest, TheAssetIsLoadedAndAMissingOneServesTheBuiltInValuesWithOneWarning) {
    Engine::Application::ResetForTests();
    Engine::Resources::SetRoot(KTVR_SOURCE_DIR "/assets");
    {
        Engine::ScopedLogCapture log;
        AdvancedScrollRect::SetOptions({});
        auto options = AdvancedScrollRect::Options();
        ASSERT_TRUE(options);
        EXPECT_GT(options->averageVelocity, 0);
        EXPECT_GT(options->averageDeceleration, 0);
        // A curve that did not end at 1 would stop a glide short of its target or beyond it.
        EXPECT_FLOAT_EQ(options->anchorDynamic.Evaluate(1), 1);
        EXPECT_GT(options->anchorDynamic.Evaluate(0.5f), 0.5f) << "eases out";
        // The second call must return the same object rather than load another.
        EXPECT_EQ(AdvancedScrollRect::Options(), options);
        EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty()) << "the asset is there";
    }
    {
        Engine::Application::ResetForTests();
        Engine::Resources::SetRoot("/nonexistent");
        Engine::ScopedLogCapture log;
        AdvancedScrollRect::SetOptions({});
        auto options = AdvancedScrollRect::Options();
        ASSERT_TRUE(options);
        EXPECT_FLOAT_EQ(options->averageVelocity, AdvancedScrollRectOptions().averageVelocity);
        // A second request is served from the values kept by the first, so the warning is not
        // repeated.
        AdvancedScrollRect::Options();
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    }
    // Static state outlives this test. Options, resource root and application are reset so that
    // tests run later in the same process do not inherit the missing path.
    AdvancedScrollRect::SetOptions({});
    Engine::Resources::SetRoot("");
    Engine::Application::ResetForTests();
}

} // namespace

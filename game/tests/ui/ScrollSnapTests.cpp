/*
 * Checks a scroll snap that lays out its items, centres one of them and keeps the nearest one
 * centred as the content moves. Build makes the scene and records the snap's events, and Drag
 * sends pointer input through the event system one frame at a time. From then on a test compares
 * the content's position, the items' positions and the recorded events. Selecting and changing are
 * two moments: an item is selected when the snap towards it begins and changed when the content
 * arrives. Set-up reports neither, only its own completion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/tests/AllocationCounterUse.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/ScrollSnap.h"

using Engine::Ref;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;
using Tarsk::Views::ScrollSnap;

namespace {

// A 300 x 100 scroll view on the screen's centre over a content of `count` items of 100 x 100, each
// with an image, and a scroll snap beside it; by default a horizontal carousel laid out by the snap,
// items centred on their pivot, endless, centring item 2.
class ScrollSnapTest : public Tarsk::Testing::UiTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // Everything is wired while the object is inactive: the defaults come first, then `configure`
    // may override them, then the listeners are added. Activation comes last, so the set-up sees
    // the final settings and its completion event is not missed. A second call builds a new scene
    // and replaces the references, but the recorded events carry over.
    void Build(int count, const std::function<void(ScrollSnap&)>& configure = {}, Vector2 itemSize = {100, 100}) {
        scrollObject = SceneObject::CreateUI("scroll", canvas->transform());
        scrollObject->rectTransform()->SetSizeDelta({300, 100});
        scrollObject->AddComponent<Engine::Image>();
        scrollObject->SetActive(false);
        scroll = scrollObject->AddComponent<Engine::ScrollRect>();
        content = SceneObject::CreateUI("content", scrollObject->transform())->rectTransform();
        scroll->SetContent(content);
        items.clear();
        for (int i = 0; i < count; ++i) {
            auto item = SceneObject::CreateUI("item" + std::to_string(i), content);
            item->rectTransform()->SetSizeDelta(itemSize);
            item->AddComponent<Engine::Image>();
            items.push_back(item->rectTransform());
        }
        snap = scrollObject->AddComponent<ScrollSnap>();
        snap->autoLayout = true;
        snap->size = itemSize;
        if (configure) configure(*snap);
        snap->ItemSelected.Add([this](int i) { selected.push_back(i); });
        snap->ItemChanged.Add([this](int i) { changed.push_back(i); });
        snap->SetupComplete.Add([this] {
            ++setupCompletes;
            // Captured inside the event, because the frame that follows may already pull the
            // content elsewhere. With no children there is no last one to read.
            lastSiblingAtSetupComplete = content->childCount() ? content->GetChild(content->childCount() - 1) : Ref<Engine::Transform>();
            contentAtSetupComplete = content->anchoredPosition();
        });
        scrollObject->SetActive(true);
        Frames(1, kFrame);
    }

    // Presses 12 pixels before the centre, crosses the drag threshold there, moves by `by` in `steps`
    // frames and releases (the release frame included).
    void Drag(Vector2 by, int steps = 4) {
        // The 12 pixels use up the drag threshold before the measured part starts, so the content
        // moves by `by` and not by less.
        events->InjectPointerDown(centre - by.normalized() * 12);
        events->InjectPointerMove(centre);
        Frames(1, kFrame);
        for (int i = 1; i <= steps; ++i) {
            events->InjectPointerMove(centre + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1, kFrame);
        }
        // Released where the last move ended, so the release itself adds no distance.
        events->InjectPointerUp(centre + by);
        Frames(1, kFrame);
    }

    // An item's position inside the content, which does not change as the content scrolls. Only
    // the layout and the endless wrap move it.
    float X(int item) const { return items[static_cast<std::size_t>(item)]->anchoredPosition().x; }
    float ContentX() const { return content->anchoredPosition().x; }

    Ref<SceneObject> scrollObject;
    Ref<Engine::ScrollRect> scroll;
    Ref<RectTransform> content;
    std::vector<Ref<RectTransform>> items;
    Ref<ScrollSnap> snap;
    std::vector<int> selected;
    std::vector<int> changed;
    int setupCompletes = 0;
    Ref<Engine::Transform> lastSiblingAtSetupComplete;
    Vector2 contentAtSetupComplete;
};

TEST_F(ScrollSnapTest, HorizontalLayoutPlacesItemsAfterTheSpacingAndSizesTheContent) {
    Build(3, [](ScrollSnap& s) {
        s.spacing = 10;
        s.pivot = {0, 0.5f};
        s.infiniteScroll = false;
        s.startingItem = 1;
    });
    // With the pivot at the left edge, x is where an item begins: 10, then 10 + 100 + 10 = 120,
    // then 230. Each item takes 110, so three make the content 330 wide.
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{10, 120, 230}));
    EXPECT_EQ(content->sizeDelta(), Vector2(330, 100));
    EXPECT_EQ(content->anchorMin(), Vector2(0, 0.5f));
    EXPECT_EQ(content->pivot(), Vector2(0, 0.5f));
    for (const auto& item : items) {
        EXPECT_EQ(item->anchorMin(), Vector2(0, 1));
        EXPECT_EQ(item->pivot(), Vector2(0, 0.5f));
    }
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_FALSE(scroll->vertical());
    EXPECT_EQ(scroll->movementType(), Engine::ScrollRect::MovementType::Elastic) << "not endless";

    // Set-up centres the starting item, runs one frame step (the drawing order), then reports.
    EXPECT_FLOAT_EQ(contentAtSetupComplete.x, 150 - 120) << "before the elastic view pulls it back";
    EXPECT_EQ(snap->CurrentItem(), 1);
    EXPECT_EQ(setupCompletes, 1);
    // The last child is drawn last, so the centred item lies on top.
    EXPECT_EQ(lastSiblingAtSetupComplete, items[1]);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(changed.empty());
}

TEST_F(ScrollSnapTest, RelativePaddingScalesByTheViewAndItemsMayKeepTheirOwnSize) {
    Build(
        3,
        [](ScrollSnap& s) {
            s.spacing = 10;
            s.pivot = {0, 0.5f};
            s.infiniteScroll = false;
            s.relativePadding = true;
            s.padding.left = 0.1f;  // 30
            s.padding.right = 0.2f; // 60
            s.padding.bottom = 0.5f;
            s.sizeType = ScrollSnap::SizeType::Default;
            s.size = {0, 0};
        },
        {80, 40});
    // The left padding is 0.1 of the 300 wide view, so the first item begins at 30 + 10 = 40 and
    // the next ones follow 80 + 10 further on. The bottom padding is 0.5 of the view's height, 50.
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{40, 130, 220}));
    EXPECT_EQ(content->sizeDelta(), Vector2(30 + 270 + 60, 40 + 50));
    EXPECT_EQ(snap->size, Vector2(80, 40)) << "the item's own size is stored";
}

TEST_F(ScrollSnapTest, VerticalLayoutStacksFromTheTopPadding) {
    Build(3, [](ScrollSnap& s) {
        s.movementPlane = ScrollSnap::MovementPlane::Vertical;
        s.spacing = 10;
        s.pivot = {0.5f, 0};
        s.padding.top = 5;
        s.padding.bottom = 7;
        s.padding.right = 3;
        s.infiniteScroll = false;
        s.startingItem = 0;
    });
    std::vector<float> ys;
    for (const auto& item : items) ys.push_back(item->anchoredPosition().y);
    // The first y is the top padding plus the spacing, 5 + 10, and each further item adds 100 +
    // 10. The side padding widens the content to 103 without moving the items.
    EXPECT_EQ(ys, (std::vector<float>{15, 125, 235}));
    EXPECT_EQ(content->sizeDelta(), Vector2(103, 5 + 330 + 7));
    EXPECT_EQ(content->anchorMin(), Vector2(0.5f, 0));
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_TRUE(scroll->vertical());
    EXPECT_FLOAT_EQ(contentAtSetupComplete.y, 50 - 15) << "half the view's height less the item's y";
}

TEST_F(ScrollSnapTest, TooFewChildrenCentreTheLastAndNoneLeaveTheContent) {
    // The starting item is still 2 here, but two children end at index 1, so the last one is
    // taken.
    Build(2, [](ScrollSnap& s) { s.infiniteScroll = false; });
    EXPECT_EQ(snap->CurrentItem(), 1);
    EXPECT_FLOAT_EQ(contentAtSetupComplete.x, 150 - 150);
    EXPECT_EQ(setupCompletes, 1);

    // Build adds to the same counter, so it is cleared to count the second set-up alone.
    setupCompletes = 0;
    Build(0);
    EXPECT_EQ(setupCompletes, 1);
    EXPECT_TRUE(snap->IsSetup());
    EXPECT_EQ(ContentX(), 0);
    // The frame step must also cope with a content that has no items.
    Frames(3, kFrame);
}

TEST_F(ScrollSnapTest, AFreeScrollSnapsToTheNearestItemInTheFirstFrameAfterTheDrag) {
    Build(5);
    ASSERT_FLOAT_EQ(ContentX(), 150 - 250);
    Drag({-120, 0});
    // The drag takes the content from -100 to -220. Item 3 is then 20 from the centre and item 2
    // is 120 away, so 3 wins.
    EXPECT_EQ(selected, (std::vector<int>{3})) << "selected in the release frame";
    EXPECT_TRUE(snap->IsItemSelected());
    EXPECT_FALSE(scroll->inertia()) << "hard snap: inertia off while snapping";
    EXPECT_TRUE(changed.empty());
    const float target = snap->GetTargetPosition(3).x;
    EXPECT_FLOAT_EQ(target, 150 - 350);

    // 13 frames are about 0.22 seconds, still short of the snap's end; the three below bring it to
    // about 0.27, which is past it.
    Frames(13, kFrame);
    EXPECT_TRUE(changed.empty()) << "still snapping";
    EXPECT_GT(std::abs(ContentX() - target), 0.1f);
    Frames(3, kFrame);
    EXPECT_FLOAT_EQ(ContentX(), target);
    EXPECT_EQ(changed, (std::vector<int>{3}));
    EXPECT_EQ(snap->CurrentItem(), 3);
    Frames(20, kFrame);
    EXPECT_EQ(changed, (std::vector<int>{3})) << "once";
}

TEST_F(ScrollSnapTest, ASnapOfNoDurationLandsInTheFrameAfterTheSelection) {
    Build(5, [](ScrollSnap& s) { s.snapDuration = 0; });
    Drag({-120, 0});
    ASSERT_EQ(selected, (std::vector<int>{3}));
    // Even with no duration the selection and the landing fall in separate frames, so listeners
    // see the two events in order.
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(ContentX(), snap->GetTargetPosition(3).x);
    EXPECT_EQ(changed, (std::vector<int>{3}));
    Frames(5, kFrame);
    EXPECT_EQ(changed, (std::vector<int>{3})) << "once";
}

TEST_F(ScrollSnapTest, AReleaseWithTheCurrentItemStillNearestSelectsNothing) {
    Build(5);
    scroll->SetDecelerationRate(0); // no glide after the release
    // The drag leaves item 2 30 from the centre and item 3 70 away. Nothing new is nearest, so the
    // snap neither selects nor pulls the content back.
    Drag({-30, 0});
    Frames(5, kFrame);
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(snap->IsItemSelected());
    EXPECT_FLOAT_EQ(ContentX(), 150 - 250 - 30) << "left where the drag ended";
    EXPECT_TRUE(scroll->inertia()) << "switched on by the drag";
}

TEST_F(ScrollSnapTest, APositiveThresholdWaitsUntilTheScrollIsSlowEnough) {
    Build(9, [](ScrollSnap& s) { s.snappingSpeedThreshold = 300; });
    Drag({-100, 0}, 2);
    // 100 pixels in two frames is far above the threshold, so the release alone must not select.
    EXPECT_GT(scroll->velocity().magnitude(), 300);
    EXPECT_TRUE(selected.empty());
    int frames = 0;
    float speedBefore = 0;
    // The limit turns a scroll that never slows down into a failed assertion instead of an endless
    // loop.
    while (selected.empty() && frames < 600) {
        // Taken before the frame runs, so it holds the speed with which the selecting frame began.
        speedBefore = scroll->velocity().magnitude();
        Frames(1, kFrame);
        ++frames;
    }
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_GT(frames, 5) << "the content ran on first";
    EXPECT_LE(speedBefore, 300);
    EXPECT_EQ(selected[0], snap->NearestItem());
}

TEST_F(ScrollSnapTest, AnEndlessCarouselMovesAChildPastHalfTheContentOncePerFrame) {
    Build(5);
    EXPECT_EQ(scroll->movementType(), Engine::ScrollRect::MovementType::Unrestricted);
    EXPECT_FLOAT_EQ(snap->ContentLength(), 500);
    // The set-up wrap brought item 4 round in front of item 0.
    EXPECT_FLOAT_EQ(X(4), 450 - 500);

    std::vector<float> before;
    for (int i = 0; i < 5; ++i) before.push_back(X(i));
    // Far enough that one wrap cannot bring the items back: item 0 ends up 1000 right of the
    // centre, and after one move of 500 it is still 500 away, past the limit of 250. This tells
    // one move per frame from a full correction.
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2(1200, 0));
    Frames(1, kFrame); // the content stood still in the last frame: no wrap yet
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(X(i), before[static_cast<std::size_t>(i)]);
    Frames(1, kFrame);
    for (int i = 0; i < 5; ++i) {
        const float displacementBefore = before[static_cast<std::size_t>(i)] + ContentX() - 150;
        const float expected = before[static_cast<std::size_t>(i)] + (displacementBefore > 250 ? -500.0f : 0.0f);
        EXPECT_FLOAT_EQ(X(i), expected) << "item " << i << ": one move";
    }
}

TEST_F(ScrollSnapTest, EffectsFollowTheDistanceFromTheCentreAndKeepTheZScale) {
    Build(5, [](ScrollSnap& s) {
        s.infiniteScroll = false;
        s.useScaleXFunction = true;
        s.scaleXFunction = Engine::AnimationCurve::Linear(-1, 0.5f, 1, 1.5f);
        s.useScaleYFunction = true;
        s.scaleYFunction = Engine::AnimationCurve::Linear(-1, 2, 1, 0);
        s.useAlphaFunction = true;
        s.alphaFunction = Engine::AnimationCurve::Linear(-1, 0, 1, 1);
    });
    // A z scale other than 1 shows whether the effects write to it.
    for (const auto& item : items) item->SetLocalScale({1, 1, 3});
    auto inner = SceneObject::CreateUI("badge", items[3])->AddComponent<Engine::Image>();
    (void)inner; // made after creation: not among the item's graphics
    Frames(1, kFrame);
    // Item i sits (i - 2) * 100 from the centre: t = (i - 2) / 1.5.
    for (int i = 0; i < 5; ++i) {
        // The distance is measured in half view widths of 150. Item 3 is 100 away, so t is about
        // 0.67, its x scale 1.33 and its alpha 0.83. Item 4 would reach 1.33 and is held at 1,
        // where the curves end.
        const float t = std::clamp((static_cast<float>(i) - 2) / 1.5f, -1.0f, 1.0f);
        const auto scale = items[static_cast<std::size_t>(i)]->localScale();
        EXPECT_NEAR(scale.x, 1 + 0.5f * t, 1e-4f) << i;
        EXPECT_NEAR(scale.y, 1 - t, 1e-4f) << i;
        EXPECT_EQ(scale.z, 3) << "z kept";
        EXPECT_NEAR(items[static_cast<std::size_t>(i)]->GetComponent<Engine::Image>()->color().a, (t + 1) / 2, 1e-4f);
    }
    EXPECT_EQ(inner->color().a, 1);
}

TEST_F(ScrollSnapTest, TheNearestItemIsDrawnOnTopThenItsNeighboursEarlierFirst) {
    Build(5, [](ScrollSnap& s) { s.infiniteScroll = false; });
    std::vector<Ref<Engine::Transform>> order;
    for (int i = 0; i < 5; ++i) order.push_back(content->GetChild(i));
    // Listed from bottom to top. Read backwards from the centred item 2 it goes 1, 3, 0, 4:
    // outwards by distance, with the earlier neighbour above the later one.
    EXPECT_EQ(order, (std::vector<Ref<Engine::Transform>>{items[4], items[0], items[3], items[1], items[2]}));

    // Centring item 0 leaves a gap at the left edge, and an elastic view would pull the content
    // back from there.
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    snap->GoToItem(0);
    Frames(20, kFrame);
    order.clear();
    for (int i = 0; i < 5; ++i) order.push_back(content->GetChild(i));
    EXPECT_EQ(order, (std::vector<Ref<Engine::Transform>>{items[4], items[3], items[2], items[1], items[0]}));
}

TEST_F(ScrollSnapTest, AnimateSpinsWholeTurnsPlusTheWayToTheItemAndReportsOnceAtTheEnd) {
    Build(5);
    const float start = ContentX();
    // Worked out before the spin, because the items wrap while it runs and their positions change.
    // The two turns add 500 each, the length of the content.
    const float expected = snap->GetTargetPosition(4).x + 2 * 500;
    snap->Animate(4, 2, 1);
    EXPECT_EQ(selected, (std::vector<int>{4}));
    EXPECT_TRUE(snap->IsAnimating());
    Frames(30, kFrame);
    EXPECT_NEAR(ContentX(), start + (expected - start) / 2, 25) << "half way after half the time";
    // 58 of the 60 frames have passed, so the end must not have been reported yet; four more go
    // safely past it.
    Frames(28, kFrame);
    EXPECT_TRUE(changed.empty()) << "nothing before the end";
    Frames(4, kFrame);
    EXPECT_FALSE(snap->IsAnimating());
    EXPECT_FLOAT_EQ(ContentX(), expected);
    EXPECT_EQ(changed, (std::vector<int>{4}));
    Frames(30, kFrame);
    EXPECT_EQ(changed, (std::vector<int>{4})) << "the snap step does not report it again";
    EXPECT_FLOAT_EQ(ContentX(), expected) << "nor move the content";
    EXPECT_EQ(snap->GetNearestItem(), 4);
    EXPECT_NEAR(snap->GetDisplacementFromCenter(4).x, 0, 1e-2f) << "the items wrapped round with it";
}

TEST_F(ScrollSnapTest, AnimateBeforeSetUpOnlyWarns) {
    // Built by hand because Build runs a frame, which would complete the set-up. Adding the
    // component to an active object initialises it, but no frame follows.
    scrollObject = SceneObject::CreateUI("scroll", canvas->transform());
    scroll = scrollObject->AddComponent<Engine::ScrollRect>();
    content = SceneObject::CreateUI("content", scrollObject->transform())->rectTransform();
    scroll->SetContent(content);
    SceneObject::CreateUI("item", content);
    snap = scrollObject->AddComponent<ScrollSnap>();
    snap->ItemSelected.Add([this](int i) { selected.push_back(i); });
    snap->Animate(0, 1, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Can't animate isInitialized:True isSetup:False"));
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(snap->IsAnimating());
    // The refused Animate leaves no trace: asking for item 0 did not change the starting item
    // either.
    EXPECT_EQ(snap->startingItem, 2);
    snap->GoToItem(0);
    EXPECT_EQ(snap->startingItem, 0) << "before set-up GoToItem only picks the starting item";
    EXPECT_TRUE(selected.empty());
}

TEST_F(ScrollSnapTest, AFrameWithoutTimeKeepsTheVelocity) {
    Build(5);
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2(30, 0));
    Frames(1, kFrame);
    const Vector2 moving = snap->Velocity();
    // 30 units in a sixtieth of a second make 1800 per second.
    EXPECT_NEAR(moving.x, 30 * 60, 1);
    // Dividing the movement by a time of zero would give an infinite or undefined velocity, so the
    // last one has to stay.
    Frames(1, 0);
    EXPECT_EQ(snap->Velocity(), moving);
    EXPECT_TRUE(std::isfinite(snap->Velocity().x));
}

TEST_F(ScrollSnapTest, WarmFramesAllocateNothing) {
    Build(10, [](ScrollSnap& s) {
        s.useScaleXFunction = s.useScaleYFunction = s.useAlphaFunction = true;
        s.scaleXFunction = s.scaleYFunction = s.alphaFunction = Engine::AnimationCurve::Linear(-1, 0.5f, 1, 1);
    });
    const auto step = [&] {
        // 37 units a step keep the nearest item, the drawing order and the wrap changing. The 60
        // warm-up steps cover 2220 units, more than two lengths of the 1000 unit content, so each
        // of these paths has run before counting starts.
        content->SetAnchoredPosition(content->anchoredPosition() + Vector2(37, 0));
        // Called directly, so the rest of the engine's frame is not counted.
        snap->FrameStep();
    };
    for (int i = 0; i < 60; ++i) step();
    Tarsk::Testing::AllocationCounter allocations;
    for (int i = 0; i < 120; ++i) step();
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace

/*
 * Checks how an anchor turns layout elements into scroll positions, and how it feeds those
 * positions back to the scroll view as limits, as a constraint and as a nearest element. The
 * fixture wires a view, a viewport, a layout and an anchor together, and each test shows
 * rectangles and compares normalized positions. Small layouts are checked against numbers worked
 * out by hand, random ones against a plain walk over the elements. The later tests cover attaching
 * and detaching, design time and the exchange of a standard scroll view. The order of set-up
 * matters: the anchor gets its layout before it is first activated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/ScrollRect.h"
#include "ui/layouts/DynamicLayoutAdvancedRectScrollAnchorAlgorithm.h"
#include "ui/layouts/DynamicLayoutAnchor.h"
#include "ui/layouts/EmptyDynamicLayoutAnchorAlgorithm.h"
#include "ui/layouts/RecycleLayout.h"
#include "ui/layouts/VerticalRecycleLayoutGenerator.h"
#include "ui/tests/layouts/FixedRectsLayout.h"
#include "ui/tests/layouts/RecycleTestSupport.h"
#include "ui/tests/layouts/ScrollFixture.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::Rect;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// Opens the anchor's algorithm to the tests.
class OpenAnchor : public DynamicLayoutAnchor {
public:
    using DynamicLayoutAnchor::algorithm;
    using DynamicLayoutAnchor::IsAttached;
    using DynamicLayoutAnchor::pivot;
};

// Scroll view (100 x 100), viewport filling it, layout as content hung from the viewport's top-left
// corner, and an anchor on the view's centre.
class AnchorTest : public ScrollTest {
protected:
    // Runs once before each test. The content made by the base fixture is replaced by the layout's
    // own transform, so the scroll view moves exactly the object whose elements the anchor
    // measures. With the content at 100 x 200 in a 100 x 100 viewport there are 100 units to
    // scroll vertically and none horizontally.
    void SetUp() override {
        ScrollTest::SetUp();
        viewport = SceneObject::CreateUI("viewport", scroll->transform())->rectTransform();
        viewport->SetAnchorMin({0, 0});
        viewport->SetAnchorMax({1, 1});
        viewport->SetSizeDelta({0, 0});
        viewport->SetPivot({0, 1});
        scroll->SetViewport(viewport);
        Engine::Object::DestroyImmediate(content->sceneObject());
        auto layoutObject = SceneObject::CreateUI("layout", viewport);
        layout = layoutObject->AddComponent<FixedRectsLayout>();
        content = layout->rectTransform();
        // Both anchors and the pivot sit at the top-left corner, so a later SetContentSize grows
        // the content to the right and downwards and leaves its top edge where it is.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        SetContentSize({100, 200});
        scroll->SetContent(content);
        anchorObject = SceneObject::CreateUI("anchor", scroll->transform());
        anchorObject->rectTransform()->SetSizeDelta({10, 10});
        // Inactive while the component is added, so that SetLayout has run by the time the anchor
        // is enabled and attaches.
        anchorObject->SetActive(false);
        anchor = anchorObject->AddComponent<OpenAnchor>();
        anchor->SetLayout(layout);
        anchorObject->SetActive(true);
        Frames(1);
    }
    void SetContentSize(Vector2 size) { content->SetSizeDelta(size); }
    // Normalized scroll position that brings the element to the anchor. If the algorithm isn't the
    // scroll one, the answer is (-99, -99), far from every value the tests expect, so the check
    // fails with a readable number instead of dereferencing null.
    Vector2 At(int position) {
        auto algorithm =
            std::dynamic_pointer_cast<DynamicLayoutAdvancedRectScrollAnchorAlgorithm>(Algorithm());
        return algorithm ? algorithm->GetNormalizedPosition(position) : Vector2(-99, -99);
    }
    std::shared_ptr<DynamicLayoutAnchorAlgorithm> Algorithm() { return anchor->algorithm; }
    std::shared_ptr<DynamicLayoutAdvancedRectScrollAnchorAlgorithm> ScrollAlgorithm() {
        return std::dynamic_pointer_cast<DynamicLayoutAdvancedRectScrollAnchorAlgorithm>(Algorithm());
    }

    // Equal, or NaN in the same places.
    static bool Same(Vector2 a, Vector2 b) {
        // NaN compares unequal to itself, so a plain == would reject two answers that are both
        // NaN. The random layouts put NaN rectangles in on purpose.
        auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
        return same(a.x, b.x) && same(a.y, b.y);
    }

    // The limits, the anchor constraint and the nearest element answer exactly what a walk over every
    // element's normalized position gives, for each of `queries` (also as the scroll position).
    void ExpectAgreesWithAWalk(const Ref<DynamicLayout>& target, const std::vector<Vector2>& queries) {
        // The positions are read once up front and every expected value below is worked out from
        // that copy. ASSERT_TRUE returns only from this helper; the calling test goes on.
        auto algorithm = ScrollAlgorithm();
        ASSERT_TRUE(algorithm);
        const int count = target->ElementsCount();
        std::vector<Vector2> at;
        for (int p = 0; p < count; ++p)
            at.push_back(algorithm->GetNormalizedPosition(p));

        anchor->SetExpandLayout(true);
        // The limits go back to the usual 0 to 1 before Apply, because the expected values below
        // are widened from exactly that range and an earlier call may have left wider ones.
        scroll->SetMinNormalizedPosition({0, 0});
        scroll->SetMaxNormalizedPosition({1, 1});
        algorithm->Apply(*scroll);
        Vector2 least, greatest; // 0 without elements
        for (int p = 0; p < count; ++p) {
            // The first element seeds both values instead of 0, otherwise a layout lying wholly
            // above 0 would report 0 as its least position. The order of the arguments counts too
            // once a NaN takes part.
            least = p == 0 ? at[0] : Vector2::Min(least, at[p]);
            greatest = p == 0 ? at[0] : Vector2::Max(greatest, at[p]);
        }
        Vector2 min(0, 0), max(1, 1);
        // Only an axis the view scrolls is widened. std::min and std::max return their first
        // argument when the comparison is false, so a NaN in least or greatest leaves the limit at
        // 0 or 1.
        if (scroll->horizontal()) min.x = std::min(min.x, least.x), max.x = std::max(max.x, greatest.x);
        if (scroll->vertical()) min.y = std::min(min.y, least.y), max.y = std::max(max.y, greatest.y);
        EXPECT_TRUE(Same(scroll->minNormalizedPosition(), min));
        EXPECT_TRUE(Same(scroll->maxNormalizedPosition(), max));
        // Switched off again so that the next call, and the queries below, start without widened
        // limits.
        anchor->SetExpandLayout(false);

        anchor->SetConstrainAnchoring(true);
        for (Vector2 query : queries) {
            SCOPED_TRACE(testing::Message() << "query " << query.x << ", " << query.y);
            // Without elements the loop doesn't run and the query itself is the expected answer.
            Vector2 constrained = query;
            float bestDistance = std::numeric_limits<float>::infinity();
            for (int p = 0; p < count; ++p) {
                Vector2 d = at[p] - query;
                // A difference on an axis that doesn't scroll is dropped from the distance, though
                // the answer still carries the element's position on both axes.
                if (!scroll->horizontal()) d.x = 0;
                if (!scroll->vertical()) d.y = 0;
                // The strict comparison leaves a tie with the lower position. The first element is
                // taken whatever its distance: if that is NaN, no later distance compares as less,
                // and the first element stays the answer.
                if (p == 0 || d.magnitude() < bestDistance) {
                    bestDistance = d.magnitude();
                    constrained = at[p];
                }
            }
            EXPECT_TRUE(Same(algorithm->Apply(query), constrained));

            // The constraint is still switched on here, so the position is set past it; otherwise
            // the view could land on an element instead of on the query.
            scroll->SetNormalizedPositionWithoutConstraint(query);
            // Read back from the view rather than taken from the query, so that whatever the view
            // makes of the query enters both answers alike.
            Vector2 reference(scroll->horizontalNormalizedPosition(), scroll->verticalNormalizedPosition());
            int nearest = 0;
            // This walk differs from the one above in two ways: both axes count whatever the view
            // scrolls, and the start is infinity rather than the first element, so an element at
            // NaN is passed over. Position 0 is the answer when nothing qualifies, also for an
            // empty layout.
            float best = std::numeric_limits<float>::infinity();
            for (int p = 0; p < count; ++p)
                if (Vector2::Distance(at[p], reference) < best) {
                    best = Vector2::Distance(at[p], reference);
                    nearest = p;
                }
            EXPECT_EQ(anchor->GetNearestElement(false), nearest);
        }
        anchor->SetConstrainAnchoring(false);
    }

    // Random points around the usual range, every element's position (a tie for elements that share
    // one) and points halfway between two elements.
    std::vector<Vector2> Queries(std::mt19937& random, int count) {
        auto algorithm = ScrollAlgorithm();
        std::uniform_real_distribution<float> around(-0.6f, 1.6f);
        std::vector<Vector2> queries;
        // These six are made even for a count of 0, so an empty layout is questioned too.
        for (int i = 0; i < 6; ++i)
            queries.emplace_back(around(random), around(random));
        // The test on count also keeps the remainder below from dividing by zero. Each pass adds
        // two queries, so there are at most 6 + 16 = 22.
        for (int i = 0; i < count && i < 8; ++i) {
            int p = static_cast<int>(random() % count), q = static_cast<int>(random() % count);
            Vector2 a = algorithm->GetNormalizedPosition(p), b = algorithm->GetNormalizedPosition(q);
            queries.push_back(a);
            queries.push_back((a + b) * 0.5f);
        }
        return queries;
    }

    Ref<Engine::RectTransform> viewport;
    Ref<FixedRectsLayout> layout;
    Ref<SceneObject> anchorObject;
    Ref<OpenAnchor> anchor;
};

// The position is worked out from the element's centre. In the second layout element 1 starts at
// 50 and is 150 high, so its centre lies 125 below the content's top. The view's centre is 50
// below the view's top, so the content must move up by 75 of its 100 scrollable units: 1 - 75 /
// 100 = 0.25. Element 0 has its centre at 25 and gives 1 + 25 / 100 = 1.25, beyond the usual
// range. The viewport's pivot must not change any of this.
TEST_F(AnchorTest, AnElementsPositionPutsItsPivotUnderTheAnchorForAnyViewportPivot) {
    for (Vector2 viewportPivot : {Vector2(0, 1), Vector2(0.5f, 0.5f)}) {
        SCOPED_TRACE(viewportPivot.y);
        viewport->SetPivot(viewportPivot);
        layout->Show({Rect(0, 0, 100, 100), Rect(0, 100, 100, 100)});
        EXPECT_NEAR(At(0).y, 1.0f, 1e-4f) << "as high as the view";
        layout->Show({Rect(0, 0, 100, 50), Rect(0, 50, 100, 150)});
        EXPECT_NEAR(At(0).y, 1.25f, 1e-4f) << "half as high";
        EXPECT_NEAR(At(1).y, 0.25f, 1e-4f);

        anchor->MoveToElementImmediately(1);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-3f);
        // The element's centre is on the anchor's: the view's centre.
        auto corners = anchorObject->rectTransform()->GetWorldCorners();
        // Corners 0 and 1 are the two ends of one vertical side, so their mean is the height of
        // the centre.
        float anchorY = (corners[0].y + corners[1].y) / 2;
        auto contentCorners = content->GetWorldCorners();
        // From the content's top edge, 50 leads down to the element's top and another 75, half of
        // its 150, to its centre.
        EXPECT_NEAR(contentCorners[1].y - 50 - 75, anchorY, 1e-2f);
    }
}

// Element 0 wants 1.25, which the usual limits cut to 1. With the expansion on, the upper limit
// rises to 1.25, while the lower one stays at 0 because the least position, 0.25, already lies
// inside the range.
TEST_F(AnchorTest, ExpandLayoutWidensTheLimitsToEveryElement) {
    layout->Show({Rect(0, 0, 100, 50), Rect(0, 50, 100, 150)});
    anchor->MoveToElementImmediately(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f) << "clamped to the usual limits";

    anchor->SetExpandLayout(true);
    scroll->verticalNormalizedPosition(); // a bounds update runs the modifier
    EXPECT_NEAR(scroll->maxNormalizedPosition().y, 1.25f, 1e-4f);
    EXPECT_FLOAT_EQ(scroll->minNormalizedPosition().y, 0);
    anchor->MoveToElementImmediately(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.25f, 1e-3f);

    // With no elements both extremes are 0, which lies within 0 to 1, so the upper limit must fall
    // back from 1.25 instead of keeping the earlier layout's value.
    layout->Show({});
    scroll->verticalNormalizedPosition();
    EXPECT_EQ(scroll->maxNormalizedPosition(), Vector2(1, 1)) << "no elements count as 0";
}

// Lists (padding, spacing, either order), grids whose rows tie, and scattered overlapping rectangles with
// repeats, on contents smaller than, as large as and larger than the viewport, with the anchor moved and
// its pivot changed between questions: the kept points must follow each change.
TEST_F(AnchorTest, KeptPointsAnswerAsAWalkOverEveryElementOnRandomLayouts) {
    // The fixed seed makes each run draw the same numbers, so a failing round can be repeated;
    // SCOPED_TRACE names the round and the change.
    std::mt19937 random(86);
    auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    layout->tracked = true;
    for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE(round);
        const int axes = round % 3; // both, vertical only, horizontal only
        scroll->SetHorizontal(axes != 1);
        scroll->SetVertical(axes != 2);
        // Every tenth round, starting with round 0, has no elements; the others have 1 to 60.
        const int count = round % 10 == 0 ? 0 : 1 + static_cast<int>(random() % 60);
        std::vector<Rect> rects;
        const int kind = static_cast<int>(random() % 3);
        const float padding = uniform(0, 20), spacing = uniform(0, 15);
        const int columns = 1 + static_cast<int>(random() % 4);
        float along = padding;
        for (int p = 0; p < count; ++p) {
            const float w = uniform(0, 80), h = uniform(0, 80);
            if (kind == 0) {
                rects.emplace_back(padding, along, w, h);
                along += h + spacing;
            } else if (kind == 1) {
                // Elements fill rows from left to right: with 3 columns, position 4 lands in
                // column 1 of row 1. A whole row shares its y and a whole column its x, which
                // gives exact ties when only one axis counts.
                rects.emplace_back(padding + (p % columns) * (30 + spacing),
                                   padding + (p / columns) * (30 + spacing), 30, 30);
            } else if (p > 0 && random() % 4 == 0) {
                // An exact copy of an earlier rectangle forces a tie on both axes, which the lower
                // position has to win.
                rects.push_back(rects[random() % rects.size()]);
            } else {
                rects.emplace_back(uniform(-50, 400), uniform(-50, 400), w, h);
            }
        }
        // Half of the lists run from bottom to top, so positions can't be assumed to grow
        // downwards with the index.
        if (kind == 0 && random() % 2 == 0) std::reverse(rects.begin(), rects.end());
        // A rectangle with NaNs now and then (first or anywhere): the answers still follow the walk's order.
        if (count > 1 && round % 4 == 3) {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            // The rounds that get here leave 3 or 7 when divided by 8. Those leaving 3, such as 3
            // and 11, spoil the first element, the one both walks treat specially; those leaving 7
            // spoil a random one.
            rects[round % 8 == 3 ? 0 : random() % rects.size()] = Rect(nan, nan, 10, 10);
        }
        // Drawn once per round: 100 equals the viewport, 60 is smaller, and the last two are
        // usually larger. Width and height pick independently, so one axis may scroll while the
        // other can't.
        const float sizes[] = {100, 60, uniform(100, 500), uniform(100, 3000)};
        SetContentSize({sizes[random() % 4], sizes[random() % 4]});
        layout->Show(rects);
        // Pass 0 asks about the layout as shown, pass 1 after a new pivot, pass 2 after moving the
        // anchor and resizing the content. Show isn't called again in between, so the algorithm
        // has to notice these changes without help from the layout. Pivot and anchor offset aren't
        // put back, and later rounds start from them.
        for (int change = 0; change < 3; ++change) {
            SCOPED_TRACE(change);
            if (change == 1) anchor->pivot = {uniform(-0.3f, 1.3f), uniform(-0.3f, 1.3f)};
            if (change == 2) {
                anchorObject->rectTransform()->SetAnchoredPosition({uniform(-40, 40), uniform(-40, 40)});
                SetContentSize({sizes[random() % 4], sizes[random() % 4]});
            }
            ExpectAgreesWithAWalk(layout, Queries(random, count));
        }
    }
}

// The recycle layout's regenerated arrangement (another spacing, another adapter) is measured again.
TEST_F(AnchorTest, ARecycleLayoutsNewArrangementIsMeasuredAgain) {
    // The anchor is moved from the fixture's layout to this one, and the scroll view's content is
    // changed with it, since the two must be the same object for the positions to mean anything.
    auto object = SceneObject::CreateUI("recycle", viewport);
    auto recycleContent = object->rectTransform();
    recycleContent->SetAnchorMin({0, 1});
    recycleContent->SetAnchorMax({0, 1});
    recycleContent->SetPivot({0, 1});
    recycleContent->SetSizeDelta({100, 2000});
    auto generator = object->AddComponent<VerticalRecycleLayoutGenerator>();
    auto recycle = object->AddComponent<RecycleLayout>();
    scroll->SetContent(recycleContent);
    anchor->SetLayout(recycle);
    auto cell = MakeTemplate("Cell", 100, 20);
    std::mt19937 random(7);
    auto list = [&](int count) {
        std::vector<Vector2> sizes;
        // Heights are whole numbers from 5 to 64, so the elements are unevenly spaced.
        for (int p = 0; p < count; ++p)
            sizes.emplace_back(100, 5 + static_cast<float>(random() % 60));
        return std::make_shared<SizedList>(cell, sizes);
    };
    recycle->Setup(list(40));
    Frames(1);
    ExpectAgreesWithAWalk(recycle, Queries(random, 40));
    const Vector2 before = ScrollAlgorithm()->GetNormalizedPosition(39);

    generator->SetSpacing(7);
    Frames(1);
    // A precondition for the next comparison: had the new spacing left the last element in place,
    // agreement with the walk would prove nothing.
    ASSERT_NE(ScrollAlgorithm()->GetNormalizedPosition(39), before);
    ExpectAgreesWithAWalk(recycle, Queries(random, 40));

    // Fewer elements than before, so points kept for positions 25 to 39 must no longer count as
    // nearest or widen the limits.
    recycle->Setup(list(25));
    Frames(1);
    ExpectAgreesWithAWalk(recycle, Queries(random, 25));
}

// Content and viewport are both 100 x 100, so there is no distance to divide by, and the answer
// must be a plain 0 on both axes rather than infinity or NaN.
TEST_F(AnchorTest, AContentNoLargerThanItsViewportGivesZero) {
    SetContentSize({100, 100});
    layout->Show({Rect(0, 0, 100, 50), Rect(0, 50, 100, 50)});
    EXPECT_EQ(At(0), Vector2(0, 0));
    EXPECT_EQ(At(1), Vector2(0, 0));
}

// The content has 300 - 100 = 200 units to scroll on each axis, which puts the elements at (0, 1),
// (0.5, 0) and (1, 0.5). The query (0.3, 0.9) is 0.2 from element 1 by x and 0.3 from element 0,
// so element 1 wins. If y counted, element 0 would win with about 0.32 against 0.92, so the test
// tells the two rules apart.
TEST_F(AnchorTest, ConstrainAnchoringOnAHorizontalViewPicksTheNearestElementByXAlone) {
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    SetContentSize({300, 300});
    layout->Show({Rect(0, 0, 100, 100), Rect(100, 200, 100, 100), Rect(200, 100, 100, 100)});
    ASSERT_NEAR(At(0).x, 0, 1e-4f);
    ASSERT_NEAR(At(1).x, 0.5f, 1e-4f);
    ASSERT_NEAR(At(0).y, 1, 1e-4f);
    ASSERT_NEAR(At(1).y, 0, 1e-4f);
    auto constraint = std::dynamic_pointer_cast<IAdvancedScrollRectAnchorConstraint>(Algorithm());
    EXPECT_EQ(constraint->Apply({0.3f, 0.9f}), Vector2(0.3f, 0.9f)) << "off: unchanged";
    anchor->SetConstrainAnchoring(true);
    Vector2 answer = constraint->Apply({0.3f, 0.9f});
    EXPECT_NEAR(answer.x, 0.5f, 1e-4f);
    EXPECT_NEAR(answer.y, 0, 1e-4f) << "the element's position on both axes";
    EXPECT_NEAR(constraint->Apply({0.2f, 0.9f}).x, 0, 1e-4f) << "nearer to the first";
    EXPECT_NEAR(constraint->Apply({0.25f, 0}).x, 0, 1e-4f) << "a tie goes to the lower position";

    // A glide is constrained too.
    scroll->MoveToNormalizedPosition({0.8f, 0});
    // 0.8 is 0.2 away from element 2 at x = 1 and 0.3 away from element 1 at 0.5, so the glide
    // aims at 1.
    EXPECT_NEAR(scroll->AnchorTarget().x, 1, 1e-4f);
}

// The three elements sit at y = 1, 0.5 and 0. Early in the glide from 1 to 0 the view is still
// above 0.75, the halfway point to element 1, so element 0 is the nearest by position while the
// target is already element 2.
TEST_F(AnchorTest, TheNearestElementDuringAGlideIsItsTarget) {
    SetContentSize({100, 300});
    layout->Show({Rect(0, 0, 100, 100), Rect(0, 100, 100, 100), Rect(0, 200, 100, 100)});
    anchor->MoveToElementImmediately(0);
    EXPECT_EQ(anchor->GetNearestElement(true), 0);
    anchor->MoveToElement(2);
    EXPECT_TRUE(scroll->IsDuringAnchor());
    Frames(6);
    // If the glide were over by now, both questions below would have the same answer and the test
    // would show nothing.
    ASSERT_TRUE(scroll->IsDuringAnchor());
    EXPECT_EQ(anchor->GetNearestElement(false), 0) << "passing the anchor";
    EXPECT_EQ(anchor->GetNearestElement(true), 2) << "heading for";
    Frames(120);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
    EXPECT_EQ(anchor->GetNearestElement(false), 2);
}

TEST_F(AnchorTest, ADestroyedLayoutDetachesItsAnchorFromTheScrollView) {
    layout->Show({Rect(0, 0, 100, 100), Rect(0, 100, 100, 100)});
    ASSERT_TRUE(anchor->IsAttached);
    // Taken while the layout still exists; this copy keeps the algorithm alive so that its owners
    // can be counted after the detach.
    auto algorithm = Algorithm();
    Engine::Object::DestroyImmediate(layout->sceneObject());
    EXPECT_FALSE(anchor->IsAttached);
    // The scroll view no longer holds the algorithm as a limit modifier and anchor constraint: it has
    // no layout left to measure.
    EXPECT_EQ(algorithm.use_count(), 2) << "held by the anchor and this test only";
}

// Two cases in which calls must be harmless: an anchor that was given no layout, and one that has
// a layout but is disabled. The elements sit at y = 1 and y = 0, so a view still at 1 after the
// calls shows that neither move got through.
TEST_F(AnchorTest, WithoutLayoutOrAttachmentTheAnchorDoesNothing) {
    layout->Show({Rect(0, 0, 100, 100), Rect(0, 100, 100, 100)});
    auto loose = SceneObject::CreateUI("loose", scroll->transform())->AddComponent<DynamicLayoutAnchor>();
    EXPECT_EQ(loose->GetNearestElement(true), 0) << "no layout";

    anchor->SetEnabled(false); // detached
    anchor->MoveToElementImmediately(1);
    anchor->MoveToElement(1);
    EXPECT_FALSE(scroll->IsDuringAnchor());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    auto kept = Algorithm();
    anchor->SetEnabled(true);
    EXPECT_EQ(Algorithm(), kept) << "made once and kept";
    anchor->MoveToElementImmediately(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

// Playing is off before the anchor is made and activated, and goes on again only after its calls.
// The layout has an element 1 that would scroll the view to 0, so a position still at 1 means the
// move was ignored, not that there was nowhere to go.
TEST_F(AnchorTest, AtDesignTimeTheAlgorithmIsTheEmptyOneAndNeverScrolls) {
    layout->Show({Rect(0, 0, 100, 100), Rect(0, 100, 100, 100)});
    Engine::Application::SetIsPlaying(false);
    auto object = SceneObject::CreateUI("design anchor", scroll->transform());
    object->SetActive(false);
    auto designAnchor = object->AddComponent<OpenAnchor>();
    designAnchor->SetLayout(layout);
    object->SetActive(true);
    designAnchor->MoveToElementImmediately(1);
    EXPECT_EQ(designAnchor->GetNearestElement(false), 0);
    Engine::Application::SetIsPlaying(true);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_TRUE(std::dynamic_pointer_cast<EmptyDynamicLayoutAnchorAlgorithm>(designAnchor->algorithm));
}

// The new scroll view must be there as soon as the layout is set, whereas the old component is
// looked for only after a frame, which leaves room for a deferred destroy. The last check also
// relies on AdvancedScrollRect not being found as an Engine::ScrollRect.
TEST_F(AnchorTest, AStandardScrollViewIsReplacedAtAttach) {
    auto object = SceneObject::CreateUI("standard", canvas->transform());
    object->rectTransform()->SetSizeDelta({100, 100});
    auto standard = object->AddComponent<Engine::ScrollRect>();
    auto view = SceneObject::CreateUI("viewport", object->transform())->rectTransform();
    auto other = SceneObject::CreateUI("layout", view)->AddComponent<FixedRectsLayout>();
    standard->SetContent(other->rectTransform());
    standard->SetViewport(view);
    auto otherAnchor =
        SceneObject::CreateUI("anchor", object->transform())->AddComponent<DynamicLayoutAnchor>();
    otherAnchor->SetLayout(other);
    EXPECT_TRUE(object->GetComponent<AdvancedScrollRect>());
    Frames(1);
    EXPECT_FALSE(object->GetComponent<Engine::ScrollRect>());
}

} // namespace

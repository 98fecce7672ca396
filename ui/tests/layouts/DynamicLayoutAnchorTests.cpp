#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/ScrollRect.h"
#include "ui/layouts/DynamicLayoutAdvancedRectScrollAnchorAlgorithm.h"
#include "ui/layouts/DynamicLayoutAnchor.h"
#include "ui/layouts/EmptyDynamicLayoutAnchorAlgorithm.h"
#include "ui/tests/layouts/FixedRectsLayout.h"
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
};

// Scroll view (100 x 100), viewport filling it, layout as content hung from the viewport's top-left
// corner, and an anchor on the view's centre.
class AnchorTest : public ScrollTest {
protected:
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
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        SetContentSize({100, 200});
        scroll->SetContent(content);
        anchorObject = SceneObject::CreateUI("anchor", scroll->transform());
        anchorObject->rectTransform()->SetSizeDelta({10, 10});
        anchorObject->SetActive(false);
        anchor = anchorObject->AddComponent<OpenAnchor>();
        anchor->SetLayout(layout);
        anchorObject->SetActive(true);
        Frames(1);
    }
    void SetContentSize(Vector2 size) { content->SetSizeDelta(size); }
    Vector2 At(int position) {
        auto algorithm =
            std::dynamic_pointer_cast<DynamicLayoutAdvancedRectScrollAnchorAlgorithm>(Algorithm());
        return algorithm ? algorithm->GetNormalizedPosition(position) : Vector2(-99, -99);
    }
    std::shared_ptr<DynamicLayoutAnchorAlgorithm> Algorithm() { return anchor->algorithm; }

    Ref<Engine::RectTransform> viewport;
    Ref<FixedRectsLayout> layout;
    Ref<SceneObject> anchorObject;
    Ref<OpenAnchor> anchor;
};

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
        float anchorY = (corners[0].y + corners[1].y) / 2;
        auto contentCorners = content->GetWorldCorners();
        EXPECT_NEAR(contentCorners[1].y - 50 - 75, anchorY, 1e-2f);
    }
}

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

    layout->Show({});
    scroll->verticalNormalizedPosition();
    EXPECT_EQ(scroll->maxNormalizedPosition(), Vector2(1, 1)) << "no elements count as 0";
}

TEST_F(AnchorTest, AContentNoLargerThanItsViewportGivesZero) {
    SetContentSize({100, 100});
    layout->Show({Rect(0, 0, 100, 50), Rect(0, 50, 100, 50)});
    EXPECT_EQ(At(0), Vector2(0, 0));
    EXPECT_EQ(At(1), Vector2(0, 0));
}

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
    EXPECT_NEAR(scroll->AnchorTarget().x, 1, 1e-4f);
}

TEST_F(AnchorTest, TheNearestElementDuringAGlideIsItsTarget) {
    SetContentSize({100, 300});
    layout->Show({Rect(0, 0, 100, 100), Rect(0, 100, 100, 100), Rect(0, 200, 100, 100)});
    anchor->MoveToElementImmediately(0);
    EXPECT_EQ(anchor->GetNearestElement(true), 0);
    anchor->MoveToElement(2);
    EXPECT_TRUE(scroll->IsDuringAnchor());
    Frames(6);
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
    auto algorithm = Algorithm();
    Engine::Object::DestroyImmediate(layout->sceneObject());
    EXPECT_FALSE(anchor->IsAttached);
    // The scroll view no longer holds the algorithm as a limit modifier and anchor constraint: it has
    // no layout left to measure.
    EXPECT_EQ(algorithm.use_count(), 2) << "held by the anchor and this test only";
}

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

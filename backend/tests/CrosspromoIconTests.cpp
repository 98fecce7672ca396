/*
 * Checks how the crosspromo icon is placed, scaled, filled with its picture and dragged, in a
 * simulated scene on a 1000 × 500 screen, from which many of the expected numbers follow. Spawn
 * has a CrosspromoIconCreator build the icon from the registered template, so tests register and
 * change the template before calling it. Time moves when frames are stepped, and presses injected
 * into the event system are seen by the dragger once a frame has run. The dragger reports a click
 * through the callback, which counts it in clicks.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/crosspromo/CrosspromoIconCreator.h"
#include "backend/crosspromo/CrosspromoIconDragger.h"
#include "backend/crosspromo/SimpleIconSiblingAligner.h"
#include "backend/crosspromo/TestCrosspromoIconCreator.h"
#include "backend/crosspromo/UIUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"

using namespace ZevCommon::Crosspromo;
using Engine::Vector2;

namespace {

class CrosspromoIconTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1000, 500);
        auto canvasObject = Engine::SceneObject::CreateUI("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        events = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        texture = Engine::Object::Create<Engine::Texture2D>(40, 30);
        Frames(1);
    }
    static Engine::Ref<Engine::RectTransform> Box(const Engine::Ref<Engine::Canvas>& parent, Vector2 size) {
        auto rect = Engine::SceneObject::CreateUI("Box", parent->transform())->rectTransform();
        rect->SetSizeDelta(size);
        return rect;
    }
    // Without a registered template the creator has no icon, and Dragger and Animation must not be
    // called on it.
    std::unique_ptr<CrosspromoIconCreator> Spawn(Vector2 pos = Vector2(0.5f, 0.5f)) {
        auto creator = std::make_unique<CrosspromoIconCreator>(canvas, pos, "Header", texture, [this] { ++clicks; });
        Frames(1); // the dragger starts
        return creator;
    }
    static Engine::Ref<CrosspromoIconDragger> Dragger(const CrosspromoIconCreator& creator) {
        return creator.spawnedIcon()->GetComponent<CrosspromoIconDragger>();
    }
    static Engine::Ref<Engine::Animator> Animation(const CrosspromoIconCreator& creator) {
        return creator.spawnedIcon()->GetComponentInChildren<Engine::Animator>();
    }
    static Vector2 Pixels(Vector2 fraction) { return fraction * Vector2(1000, 500); }
    static float Now() { return Engine::Time::realtimeSinceStartup(); }
    // Overshoots by at most about one 0.01 s step. The 1e-4 margin keeps a clock that rounding
    // left just short of the target from costing an extra step.
    static void Until(float time) {
        while (Now() + 1e-4f < time) Engine::Application::Step(1.0f / 100);
    }

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<Engine::Texture2D> texture;
    int clicks = 0;
};

TEST_F(CrosspromoIconTest, FitOnScreenStepsInByOneHundredthUntilTheRectangleFits) {
    struct Case {
        Vector2 start, fitted;
    };
    // A 66 pixel box reaches 33 pixels from its centre, 0.033 of the width and 0.066 of the
    // height. From x 1.0, a centre at 0.97 still ends at 1.003 and 0.96 is the first to fit; from
    // y 1.0 it is 0.93. In a corner both axes move.
    const Case cases[] = {
        {{1.0f, 0.5f}, {0.96f, 0.5f}}, // the right edge: left by 0.01 per try
        {{0.0f, 0.5f}, {0.04f, 0.5f}},
        {{0.5f, 1.0f}, {0.5f, 0.93f}},
        {{0.5f, 0.0f}, {0.5f, 0.07f}},
        {{1.0f, 1.0f}, {0.96f, 0.93f}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        auto rect = Box(canvas, Vector2(66, 66));
        const Vector2 placed = UIUtils::FitOnScreen(rect, c.start, 100, 0.01f);
        EXPECT_NEAR(placed.x, c.fitted.x, 1e-4f) << c.start.x << ", " << c.start.y;
        EXPECT_NEAR(placed.y, c.fitted.y, 1e-4f) << c.start.x << ", " << c.start.y;
        // The place found is written to both anchors and the offset is cleared, so the anchors
        // alone hold the rectangle's position.
        EXPECT_EQ(rect->anchorMin(), placed);
        EXPECT_EQ(rect->anchorMax(), placed);
        EXPECT_EQ(rect->anchoredPosition(), Vector2());
    }
    // Wider than the screen it never fits: it steps right until its left edge is in, then swings
    // between that and one step back, and stops after the given number of tries.
    auto wide = Box(canvas, Vector2(2000, 66));
    // Three tries make two moves, 0.50 to 0.52. The box is two screens wide, so its left edge
    // comes in when the centre reaches 1.0, 50 moves from the start.
    EXPECT_NEAR(UIUtils::FitOnScreen(wide, Vector2(0.5f, 0.5f), 3, 0.01f).x, 0.52f, 1e-4f);
    const float after100 = UIUtils::FitOnScreen(wide, Vector2(0.5f, 0.5f), 100, 0.01f).x;
    const float after101 = UIUtils::FitOnScreen(wide, Vector2(0.5f, 0.5f), 101, 0.01f).x;
    const float after102 = UIUtils::FitOnScreen(wide, Vector2(0.5f, 0.5f), 102, 0.01f).x;
    // The tolerance admits both ends of the swing; the next two checks show its period of two
    // tries: 101 is one step off, 102 is back where 100 was.
    EXPECT_NEAR(after100, 1.0f, 0.011f);
    EXPECT_NEAR(std::abs(after101 - after100), 0.01f, 1e-4f);
    EXPECT_NEAR(after102, after100, 1e-4f);
}

TEST_F(CrosspromoIconTest, PercentPositionIsTheCentreOverTheScreenSize) {
    auto rect = Box(canvas, Vector2(100, 50));
    rect->SetAnchorMin(Vector2(0.25f, 0.5f));
    rect->SetAnchorMax(Vector2(0.25f, 0.5f));
    rect->SetAnchoredPosition(Vector2(100, 50));
    // The anchor gives 0.25 × 1000 = 250 pixels and the offset 100 more: 350 of 1000. Upwards it
    // is 250 + 50 = 300 of 500. The box's own size does not enter.
    Vector2 pos = UIUtils::GetPercentPosOnScreen(rect);
    EXPECT_NEAR(pos.x, 0.35f, 1e-5f);
    EXPECT_NEAR(pos.y, 0.6f, 1e-5f);
    canvas->SetScaleFactor(2);
    Frames(1);
    pos = UIUtils::GetPercentPosOnScreen(rect);
    EXPECT_NEAR(pos.x, 0.45f, 1e-5f); // (0.25 × 500 + 100) × 2 of 1000 pixels
    EXPECT_NEAR(pos.y, 0.7f, 1e-5f);
}

TEST_F(CrosspromoIconTest, TheIconIsScaledToItsShareOfTheLongerSideAndShowsThePicture) {
    CrosspromoIconCreator::RegisterDefaultTemplate();
    // Unequal sides give unequal scales: 0.17 of 1000 pixels is 170, or 85 canvas units at scale
    // factor 2, so 85 / 100 = 0.85 across and 85 / 50 = 1.7 upwards. The icon ends up 170 pixels
    // square.
    CrosspromoIconCreator::GetTemplate()->rectTransform()->SetSizeDelta(Vector2(100, 50));
    canvas->SetScaleFactor(2);
    Frames(1);
    auto creator = Spawn();
    const auto icon = creator->spawnedIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->transform()->parent(), canvas->transform());
    const auto scale = icon->transform()->localScale();
    EXPECT_NEAR(scale.x, 1000 * 0.17f / 2 / 100, 1e-5f);
    EXPECT_NEAR(scale.y, 1000 * 0.17f / 2 / 50, 1e-5f);
    EXPECT_EQ(scale.z, 0);
    EXPECT_EQ(icon->GetComponentInChildren<Engine::TextLabel>(true)->text(), "Header");
    const auto sprite = CrosspromoIconCreator::FindChildRecursively(icon->transform(), "Icon")
                            ->GetComponentInChildren<Engine::Image>(true)
                            ->sprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect().width(), 40);
    EXPECT_EQ(sprite->pivot(), Vector2(0, 0));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100);
    creator->Dispose();
    Frames(1);
    // icon does not keep the object alive, so it tells whether Dispose removed it; the check comes
    // a frame later.
    EXPECT_FALSE(icon.alive());
}

TEST_F(CrosspromoIconTest, AMissingTemplateOrIconElementIsAWarning) {
    auto none = Spawn();
    EXPECT_FALSE(none->spawnedIcon());
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ::testing::ElementsAre("CrosspromoIconCreator: the icon template was not found at Crosspromo/IconTemplate"));

    // A fresh capture, so the warning from the first half is not counted again.
    Engine::ScopedLogCapture capture;
    CrosspromoIconCreator::RegisterDefaultTemplate();
    // Renaming the element makes the lookup miss: the icon is still spawned, but without a
    // picture.
    CrosspromoIconCreator::FindChildRecursively(CrosspromoIconCreator::GetTemplate()->transform(), "Icon")->SetName("Other");
    auto creator = Spawn();
    ASSERT_TRUE(creator->spawnedIcon());
    EXPECT_THAT(capture.Messages(Engine::LogType::Warning),
                ::testing::ElementsAre("CrosspromoIconCreator: the icon has no \"Icon\" element for the picture"));
    for (const auto& image : creator->spawnedIcon()->GetComponentsInChildren<Engine::Image>(true))
        EXPECT_FALSE(image->sprite());
}

class CrosspromoDraggerTest : public CrosspromoIconTest {
protected:
    void SetUp() override {
        CrosspromoIconTest::SetUp();
        CrosspromoIconCreator::RegisterDefaultTemplate();
        // The tap area is the left half; the picture covers the whole icon and takes presses too.
        const auto tpl = CrosspromoIconCreator::GetTemplate();
        tpl->transform()->GetChild(0)->GetComponent<Engine::RectTransform>()->SetAnchorMax(Vector2(0.5f, 1));
        auto picture = CrosspromoIconCreator::FindChildRecursively(tpl->transform(), "Picture");
        // With the picture taking presses across the whole icon, a press can hit the icon and
        // still miss the tap area, as the one at x 540 does.
        picture->GetComponent<Engine::Image>()->SetRaycastTarget(true);
        auto pictureRect = picture->GetComponent<Engine::RectTransform>();
        pictureRect->SetAnchorMin(Vector2(0, 0));
        pictureRect->SetAnchorMax(Vector2(1, 1));
        pictureRect->SetSizeDelta(Vector2(0, 0));
        auto iconRect = CrosspromoIconCreator::FindChildRecursively(tpl->transform(), "Icon")->GetComponent<Engine::RectTransform>();
        iconRect->SetAnchorMin(Vector2(0, 0));
        iconRect->SetAnchorMax(Vector2(1, 1));
        iconRect->SetSizeDelta(Vector2(0, 0));
        // The template changes above must precede this call, since the icon is built from the
        // template.
        creator = Spawn();
        dragger = Dragger(*creator);
        animation = Animation(*creator);
        ASSERT_TRUE(dragger && animation);
        // The icon is 170 pixels wide around the screen centre: the tap area spans x 415 to 500.
        inside = Vector2(460, 250);
    }
    std::unique_ptr<CrosspromoIconCreator> creator;
    Engine::Ref<CrosspromoIconDragger> dragger;
    Engine::Ref<Engine::Animator> animation;
    Vector2 inside;
};

TEST_F(CrosspromoDraggerTest, AShortPressOpensAndClicksHalfASecondLater) {
    events->InjectPointerDown(inside, 4);
    Frames(1);
    ASSERT_TRUE(dragger->pointerDown);
    EXPECT_EQ(dragger->fingerId, 4);
    EXPECT_TRUE(animation->GetBool("hold"));
    // A 0.2 s hold still counts as a click; in the next test 0.3 s makes a drag.
    Until(dragger->downTime + 0.2f);
    events->InjectPointerUp(inside, 4);
    Frames(1);
    const float up = dragger->upTime;
    EXPECT_FALSE(dragger->pointerDown);
    EXPECT_EQ(dragger->fingerId, -1);
    Frames(1);
    EXPECT_TRUE(animation->GetCurrentAnimatorStateInfo(0).IsName("Open")) << "the trigger fired";
    // Checks on both sides of 0.5 s, each 0.05 s off, leave room for the 0.01 s steps.
    Until(up + 0.45f);
    EXPECT_EQ(clicks, 0);
    Until(up + 0.55f);
    EXPECT_EQ(clicks, 1);
    Until(up + 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CrosspromoDraggerTest, ALongerPressIsADragAndTheIconGlidesBackAfterASecond) {
    const Vector2 base = dragger->basePercentPos;
    events->InjectPointerDown(inside, 1);
    Frames(1);
    events->InjectPointerMove(inside + Vector2(200, 0), 1);
    Until(dragger->downTime + 0.3f);
    EXPECT_FALSE(dragger->treatLikeAClick);
    EXPECT_GT(dragger->rect->anchorMin().x, base.x) << "follows the finger";
    events->InjectPointerUp(inside + Vector2(200, 0), 1);
    Frames(1);
    const float up = dragger->upTime;
    EXPECT_FALSE(animation->GetBool("hold"));
    Frames(1);
    EXPECT_FALSE(animation->GetCurrentAnimatorStateInfo(0).IsName("Open"));

    // Until a second after release it still moves towards the finger's last place.
    const float dest = dragger->destPercentPos.x;
    // The finger was let go at x 460 + 200 = 660, and 660 / 1000 = 0.66: the centre heads for the
    // finger itself. Keeping the 0.04 between grab point and centre would give 0.70.
    EXPECT_NEAR(dest, 0.66f, 1e-4f);
    Until(up + 0.9f);
    const float held = dragger->rect->anchorMin().x;
    EXPECT_GT(held, base.x);
    // Then it glides back with factor 0.2 per step.
    Until(up + 1.05f);
    float previous = dragger->rect->anchorMin().x;
    // Each step leaves 0.8 of the remaining distance, so after five steps about a third is left
    // (0.8 to the fifth is 0.33).
    for (int i = 0; i < 5; ++i) {
        Engine::Application::Step(0.02f);
        const float now = dragger->rect->anchorMin().x;
        EXPECT_NEAR(now, previous + (base.x - previous) * 0.2f, 1e-5f) << i;
        previous = now;
    }
    // A step needs more than 0.01 s since the last one.
    Engine::Application::Step(0.005f);
    EXPECT_EQ(dragger->rect->anchorMin().x, previous);
    Until(up + 5);
    EXPECT_NEAR(dragger->rect->anchorMin().x, base.x, 1e-4f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CrosspromoDraggerTest, APressOutsideTheTapAreaIsIgnored) {
    events->InjectPointerDown(Vector2(540, 250), 0);
    Frames(1);
    events->InjectPointerUp(Vector2(540, 250), 0);
    // 60 frames last longer than the click's half-second delay, so a late click would show.
    Frames(60);
    EXPECT_FALSE(dragger->pointerDown);
    EXPECT_FALSE(animation->GetBool("hold"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragger->rect->anchorMin(), dragger->basePercentPos) << "an untouched icon stays";
}

TEST_F(CrosspromoIconTest, TheAlignerKeepsTheIconOnTop) {
    auto root = Engine::SceneObject::Create("Root");
    auto middle = Engine::SceneObject::Create("Middle", root->transform());
    auto parent = Engine::SceneObject::Create("Parent", middle->transform());
    auto icon = Engine::SceneObject::Create("Icon", parent->transform());
    Engine::SceneObject::Create("Later", parent->transform());
    icon->AddComponent<SimpleIconSiblingAligner>();
    Frames(1);
    // Parent has moved out of Middle to sit directly under Root, and Icon has gone from index 0 to
    // 1, past Later, to be the last child.
    EXPECT_EQ(parent->transform()->parent(), root->transform());
    EXPECT_EQ(icon->transform()->GetSiblingIndex(), 1);
}

TEST_F(CrosspromoIconTest, TheTestComponentSpawnsAtItsPivotAndOpensTheTestLink) {
    auto pivot = Box(canvas, Vector2(10, 10));
    pivot->SetAnchorMin(Vector2(0.3f, 0.4f));
    pivot->SetAnchorMax(Vector2(0.3f, 0.4f));
    auto tester = Engine::SceneObject::Create("Tester");
    // The fields are set while the object is inactive, so the component starts with texture and
    // pivot in place. No template is registered here; that an icon appears means the component
    // provides one.
    tester->SetActive(false);
    auto component = tester->AddComponent<TestCrosspromoIconCreator>();
    component->texture = texture;
    component->pivot = pivot;
    tester->SetActive(true);
    Frames(2);
    ASSERT_TRUE(component->iconCreator() && component->iconCreator()->spawnedIcon());
    const auto icon = component->iconCreator()->spawnedIcon();
    EXPECT_EQ(icon->GetComponentInChildren<Engine::TextLabel>(true)->text(), "Test!");
    EXPECT_NEAR(icon->rectTransform()->anchorMin().x, 0.3f, 1e-4f);
    // Calls the handler directly, so no press and no half-second delay are involved.
    icon->GetComponent<CrosspromoIconDragger>()->onClick();
    EXPECT_THAT(Engine::Application::openedUrls(), ::testing::ElementsAre("https://example.invalid/crosspromo-test"));
}

} // namespace

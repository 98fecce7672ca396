/*
 * Checks progress from the plain calculation up to bars that move over time. The model gives an
 * unclamped share of its range, and the views decide how much of it to show. The animated bars are
 * driven by hand with Setup followed by a fixed number of frames, so a test knows how much time
 * has passed at each check. A bar's first value takes a different path from later ones, which is
 * why most animation tests begin with a Setup that only gives the bar a starting point.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/animation/SequencePlayer.h"
#include "engine/animation/SequenceStep.h"
#include "engine/ui/TextLabel.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/AnchorProgressBar.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/ImageProgressBarWithText.h"
#include "game/ui/ProgressViewModel.h"

using Engine::Ref;
using Engine::SceneObject;
using namespace ZEV::MVVM;

namespace {

// Sums of it carry no rounding error, so 12 frames make exactly the 3 seconds of a fill.
constexpr float kFrame = 0.25f; // exact in binary

TEST(ProgressModelTest, ProgressIsTheShareOfTheRangeUnclampedAndZeroForAnEmptyRange) {
    struct Case {
        ProgressModel model;
        float progress;
    };
    // The arguments are value, minimum and maximum, or value and maximum with a minimum of zero.
    // 15 in 0 to 10 gives 1.5 and -5 gives -0.5, while 5 in 5 to 5 gives 0 instead of a division
    // by zero.
    for (const Case& c : {Case{ProgressModel(5, 5, 5), 0.0f}, Case{ProgressModel(15, 0, 10), 1.5f},
                          Case{ProgressModel(3, 10), 0.3f}, Case{ProgressModel(1, 1, 1.0005f), 0.0f},
                          Case{ProgressModel(-5, 0, 10), -0.5f}})
        EXPECT_FLOAT_EQ(c.model.Progress(), c.progress) << c.model.Value() << " of " << c.model.MaxValue();
}

class ProgressBarTest : public Tarsk::Testing::UiTest {
protected:
    Ref<Engine::Image> FilledImage(const std::string& name) {
        auto image = Panel(name)->GetComponent<Engine::Image>();
        image->SetType(Engine::Image::Type::Filled);
        // Starts empty, so a later fill amount must have come from the bar.
        image->SetFillAmount(0);
        return image;
    }
};

TEST_F(ProgressBarTest, TheTextShowsValueSlashMaximumAndTheImageFillsAtMostFull) {
    // The text and the fill go separate ways: 15 of 10 is written as it is, while its share of 1.5
    // is cut to a full image. A maximum of zero still prints "3/0" and fills nothing.
    struct Case {
        std::shared_ptr<ProgressViewModel> model;
        const char* text;
        float progress;
        float fill;
    };
    const Case cases[] = {
        {std::make_shared<ProgressViewModel>(nullptr, ProgressModel(15, 0, 10)), "15/10", 1.5f, 1.0f},
        {std::make_shared<ProgressViewModel>(nullptr, 3.0f, 0.0f), "3/0", 0.0f, 0.0f},
        {std::make_shared<ProgressViewModel>(nullptr, 2.5f, 10.0f), "2.5/10", 0.25f, 0.25f},
        {std::make_shared<ProgressViewModel>(nullptr, ProgressModel(3, 10)), "3/10", 0.3f, 0.3f},
    };
    auto object = Panel("bar");
    auto view = object->AddComponent<ImageProgressBarWithText>();
    view->image = FilledImage("fill");
    view->text = SceneObject::CreateUI("text", object->transform())->AddComponent<Engine::TextLabel>();
    view->textCopy = SceneObject::CreateUI("copy", object->transform())->AddComponent<Engine::TextLabel>();
    for (const Case& c : cases) {
        view->Setup(c.model);
        EXPECT_FLOAT_EQ(c.model->Progress()->Value(), c.progress) << c.text;
        EXPECT_EQ(view->text->text(), c.text);
        EXPECT_EQ(view->textCopy->text(), c.text);
        EXPECT_FLOAT_EQ(view->image->fillAmount(), c.fill) << c.text;
    }
}

// A bar whose decoration sequence counts its plays: a callback step, then one second of waiting.
class AnimatedBarTest : public ProgressBarTest {
protected:
    void SetUp() override {
        ProgressBarTest::SetUp();
        auto object = Panel("xp");
        // Kept inactive until the image and the sequence are assigned, so the bar is first enabled
        // with all its references in place.
        object->SetActive(false);
        bar = object->AddComponent<AnimatedProgressBar>();
        bar->progressBar = FilledImage("fill");
        auto sequence = object->AddComponent<Engine::SequencePlayer>();
        auto played = object->AddComponent<Engine::CallbackStep>();
        played->callback.Add([this] { ++plays; });
        sequence->steps = {played, object->AddComponent<Engine::WaitStep>()};
        bar->animationController = sequence;
        object->SetActive(true);
    }
    float Fill() const { return bar->progressBar->fillAmount(); }

    Ref<AnimatedProgressBar> bar;
    int plays = 0;
};

TEST_F(AnimatedBarTest, TheFirstValueJumpsLaterOnesFillOverThreeSecondsAndALowerOneStartsEmpty) {
    bar->Setup(0.5f);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_EQ(plays, 0);

    bar->Setup(0.9f);
    // One of the three seconds has passed, so the fill must lie strictly between the old and the
    // new value. The next eight frames complete it.
    Frames(4, kFrame);
    EXPECT_GT(Fill(), 0.5f);
    EXPECT_LT(Fill(), 0.9f);
    Frames(8, kFrame);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);

    bar->Setup(0.2f);
    // Read before any frame runs: a lower value empties the bar inside Setup and then fills up
    // from zero, so it never runs backwards.
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    Frames(1, kFrame);
    EXPECT_GT(Fill(), 0.0f);
    EXPECT_LT(Fill(), 0.2f);
    Frames(12, kFrame);
    EXPECT_FLOAT_EQ(Fill(), 0.2f);

    // Not a number, or infinite, shows as empty.
    bar->Setup(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // One frame longer than a whole fill, which shows that no tween carries the invalid value into
    // the image later.
    Frames(13, kFrame);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(AnimatedBarTest, TheSequencePlaysOncePerChangeAndAChangeWhilePlayingReplaysIt) {
    // The sequence's steps start in the frame's tween step.
    bar->Setup(0.1f);
    Frames(1, kFrame);
    // The first value only sets the bar and counts as no change, so the sequence is left alone.
    EXPECT_EQ(plays, 0);
    bar->Setup(0.2f);
    Frames(1, kFrame);
    EXPECT_EQ(plays, 1);
    ASSERT_TRUE(bar->animationController->IsPlaying());
    // Completed, rewound and played again: one run at a time.
    bar->Setup(0.3f);
    EXPECT_TRUE(bar->animationController->IsPlaying());
    Frames(1, kFrame);
    EXPECT_EQ(plays, 2);
    // With the frame above this makes 1.75 seconds since the replay, longer than the one-second
    // wait, so the run has ended without another play.
    Frames(6, kFrame);
    EXPECT_FALSE(bar->animationController->IsPlaying());
    EXPECT_EQ(plays, 2);
    bar->Setup(0.4f);
    Frames(1, kFrame);
    EXPECT_EQ(plays, 3);
}

TEST_F(AnimatedBarTest, DisablingJumpsTheFillToItsEndAndTheNextValueFillsAtOnce) {
    bar->Setup(0.1f);
    bar->Setup(0.8f);
    // Half a second in, both the fill and the sequence are still running, which the next two
    // assertions make sure of before the bar is disabled.
    Frames(2, kFrame);
    ASSERT_LT(Fill(), 0.8f);
    ASSERT_TRUE(bar->animationController->IsPlaying());
    bar->sceneObject()->SetActive(false);
    // No frame runs between the disabling and this check, so the jump has to happen in the
    // disabling itself.
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
    EXPECT_FALSE(bar->animationController->IsPlaying());

    bar->sceneObject()->SetActive(true);
    // Only the difference counts from here on, whatever the earlier runs added.
    const int before = plays;
    bar->Setup(0.6f);
    // Enabling makes the bar treat its next value as a first one: it jumps and plays nothing. The
    // value after that animates again.
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
    Frames(1, kFrame);
    EXPECT_EQ(plays, before);
    bar->Setup(0.7f);
    Frames(1, kFrame);
    EXPECT_EQ(plays, before + 1);
}

TEST_F(ProgressBarTest, AnAnchorBarTweensItsMaximumAnchorOrSetsItAtOnce) {
    auto object = Panel("anchor");
    auto bar = object->AddComponent<AnchorProgressBar>();
    auto rect = SceneObject::CreateUI("fill", object->transform())->rectTransform();
    bar->rect = rect;
    bar->Setup(0.4f);
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0, 0));
    // Only the horizontal maximum follows the progress; the vertical one stays at 1 so the fill
    // keeps its full height.
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(0.4f, 1));

    bar->animated = true;
    bar->Setup(0.8f);
    // One second of the three-second tween, then eight more frames to its end, as with the image
    // bar.
    Frames(4, kFrame);
    EXPECT_GT(rect->anchorMax().x, 0.4f);
    EXPECT_LT(rect->anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 1.0f);
    Frames(8, kFrame);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.8f);

    // Lower: from an empty bar.
    bar->Setup(0.3f);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.0f);
    Frames(2, kFrame);
    EXPECT_GT(rect->anchorMax().x, 0.0f);
    EXPECT_LT(rect->anchorMax().x, 0.3f);
    object->SetActive(false);
    // The tween from zero was only half a second in, so disabling must have completed it and not
    // just stopped it.
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.3f);
}

} // namespace

/*
 * Checks the display above a prey by driving the real controllers and reading back label texts,
 * state switches, anchors and the number of rented children. HudPrey builds each prey with a
 * working display, and its first call in a test also prepares the ground, services, camera and
 * templates that later preys share. The tests then act through the prey's model, the hunt's aim
 * events and phase, the scoring event or the display's own mode calls. Much of the display's work
 * happens in the frame update, so several checks are valid only after Frames has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "minigame/flow/TargetScorePraise.h"
#include "minigame/prey/DamageIndicator.h"
#include "minigame/prey/PreyHUDController.h"
#include "minigame/tests/support/HudFixture.h"
#include "minigame/tests/support/PreyFixture.h"
#include "minigame/tests/support/ViewFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::PreyController;
using Controllers::PreyHUDController;
using Engine::Ref;
using Engine::SceneObject;

class HudTest : public PreyTest {
protected:
    // The same object is filled in SetUp and handed to the context in Prepare, so texts added in
    // between are still found.
    std::shared_ptr<FixedLockit> lockit = std::make_shared<FixedLockit>();
    std::shared_ptr<RecordingPlayerSystem> players = std::make_shared<RecordingPlayerSystem>();
    HudTemplates templates;

    void SetUp() override {
        PreyTest::SetUp();
        configureContent = [](Content::Model::Animals::PreyContentModel& c) { c.titleId = "prey.title"; };
        lockit->texts["prey.title"] = "Grey wolf";
    }

    void Prepare() {
        // The templates double as the flag that preparation is done. A test with two preys calls
        // this twice, and without the return the services and the camera component would be added
        // a second time.
        if (templates.indicator) return;
        Ground();
        context->Add<Systems::ILockitSystem>(lockit);
        context->Add<Systems::IPlayerSystem>(players);
        players->player = HuntTest::player;
        auto lens = camera->sceneObject()->AddComponent<Engine::Camera>();
        camera->camera = lens;
        templates = MakeHudTemplates();
    }

    // A prey with a working display in place of the fixture's recording one.
    Ref<PreyController> HudPrey(float hp = 100, int starCount = 1) {
        Prepare();
        auto prey = MakePrey();
        // The working display must be attached before Setup, which connects it to the model and
        // the hunt. The stars are likewise set on the model first, because the display shows them
        // from Setup on.
        AddHud(*prey, templates);
        auto model = PreyModel(hp);
        model->SetStars(starCount);
        prey->Setup(context, HuntPtr(), model, path);
        return prey;
    }
    static PreyHUDController& Hud(const Ref<PreyController>& prey) { return *prey->HudController(); }
    static std::string State(const Ref<StateSwitch>& s) { return StateOf(s); }
    // Rented numbers and badges are parented to their anchor, so its child count tells how many
    // were rented for this prey.
    static int Rented(const Ref<Engine::Transform>& anchor) { return anchor->childCount(); }
};

TEST_F(HudTest, TheHitPointsShowRoundedHalvesToEvenAndFillTheBar) {
    auto prey = HudPrey();
    auto& hud = Hud(prey);
    EXPECT_EQ(hud.hpText->text(), "100/100");
    EXPECT_FALSE(hud.hpBarElement->activeSelf());
    prey->Model()->TakeDamage(12.5f);
    // 100 - 12.5 = 87.5, a tie that goes to the even 88. The bar uses the unrounded value, 87.5 /
    // 100 = 0.875.
    EXPECT_EQ(hud.hpText->text(), "88/100");
    EXPECT_FLOAT_EQ(hud.hpBar->anchorMax().x, 0.875f);
    EXPECT_FLOAT_EQ(hud.hpBar->anchorMax().y, 1.0f);
    EXPECT_TRUE(hud.hpBarElement->activeSelf());
    // Called directly with another tie, 88.5, which goes down to 88. Together with 87.5 going up,
    // this tells half-to-even from always rounding up or down.
    hud.OnUpdateHp(88.5f);
    EXPECT_EQ(hud.hpText->text(), "88/100");
}

TEST_F(HudTest, EveryDamageRentsOneNumberWithTheDamageAskedFor) {
    auto prey = HudPrey();
    auto& hud = Hud(prey);
    prey->Model()->TakeDamage(30);
    // 70 points are left at this moment, yet the number shows the 250 asked for and not the 70
    // taken.
    prey->Model()->TakeDamage(250); // more than is left
    ASSERT_EQ(Rented(hud.damageIndicatorAnchor), 2);
    auto last = hud.damageIndicatorAnchor->GetChild(1)->GetComponent<Controllers::DamageIndicator>();
    EXPECT_EQ(last->damageText->text(), "250");
}

TEST_F(HudTest, TheBlinkStaysOnUntilATenthOfASecondAfterTheLastHit) {
    auto prey = HudPrey();
    auto& hud = Hud(prey);
    Frames(1);
    prey->Model()->TakeDamage(1);
    EXPECT_EQ(State(hud.hitStateSwitch), "on");
    Frames(1, 0.06f);
    EXPECT_EQ(State(hud.hitStateSwitch), "on");
    // Now 0.12 s after the hit, past the tenth of a second. The last hit time falls back to -1,
    // which stands for no hit pending.
    Frames(1, 0.06f);
    EXPECT_EQ(State(hud.hitStateSwitch), "off");
    EXPECT_EQ(hud.LastHitTime(), -1);

    prey->Model()->TakeDamage(1);
    Frames(1, 0.05f);
    // This second hit restarts the wait. At 0.11 s overall it is only 0.06 s old, so the blink
    // stays on; one frame later it is 0.12 s old and the blink ends.
    prey->Model()->TakeDamage(1);
    Frames(1, 0.06f); // 0.11 s after the first hit
    EXPECT_EQ(State(hud.hitStateSwitch), "on");
    Frames(1, 0.06f);
    EXPECT_EQ(State(hud.hitStateSwitch), "off");
}

TEST_F(HudTest, StealthModeMarksTheLuresPreyAndHidesAfterTheFirstShot) {
    auto prey = HudPrey();
    auto& hud = Hud(prey);
    EXPECT_FALSE(hud.IsVisible());
    hud.SetStealthMode();
    EXPECT_EQ(State(hud.masterStateSwitch), "Stealth");
    EXPECT_EQ(State(hud.isLureTargetStateSwitch), "NotLureTarget");
    EXPECT_TRUE(hud.IsVisible());

    HuntTest::player->AddLure("prey", 1);
    HuntTest::player->ChangeLure("prey");
    // The mode is set again after the lure changes, so the check covers the mark as worked out by
    // this call. The lure matches because its id equals the prey's, "prey".
    hud.SetStealthMode();
    EXPECT_EQ(State(hud.isLureTargetStateSwitch), "LureTarget");

    hud.Hide();
    Hunt().NotifyFirstShot();
    // Regular mode makes the display visible even after the first shot, as the checks further down
    // show. The hidden result below therefore comes from SetStealthMode itself, which still sets
    // its switches.
    hud.SetRegularMode();
    hud.SetStealthMode();
    EXPECT_EQ(State(hud.masterStateSwitch), "Stealth");
    EXPECT_EQ(State(hud.isLureTargetStateSwitch), "LureTarget");
    EXPECT_FALSE(hud.IsVisible());

    hud.SetRegularMode();
    EXPECT_EQ(State(hud.masterStateSwitch), "Regular");
    // The lure is still in use here; leaving stealth mode is what clears the mark.
    EXPECT_EQ(State(hud.isLureTargetStateSwitch), "NotLureTarget");
    EXPECT_TRUE(hud.IsVisible());
    hud.Hide();
    prey->Model()->TakeDamage(1000);
    hud.SetRegularMode();
    hud.SetStealthMode();
    EXPECT_FALSE(hud.IsVisible());
}

TEST_F(HudTest, ThePreyShowsTheAimedPreysStealthDisplayAndEveryLivingOneInTheRush) {
    auto aimed = HudPrey();
    auto other = HudPrey();
    Model::AimInfo aim;
    aim.activePrey = aimed;
    aim.isCloseEnoughToShowWeakPoint = true;
    aim.isWeakPointAimed = true;
    // The event reaches both preys, and each compares itself with activePrey. The other one
    // therefore stays hidden and does not take the weak point flag, although the flag is set in
    // the event.
    Hunt().PublishNewAimInfoEvent(aim);
    EXPECT_TRUE(Hud(aimed).IsVisible());
    EXPECT_EQ(State(Hud(aimed).masterStateSwitch), "Stealth");
    EXPECT_TRUE(Hud(aimed).IsWeakPointAimed());
    EXPECT_FALSE(Hud(other).IsVisible());
    EXPECT_FALSE(Hud(other).IsWeakPointAimed());
    aim.isWeakPointAimed = false;
    Hunt().PublishNewAimInfoEvent(aim);
    EXPECT_FALSE(Hud(aimed).IsWeakPointAimed());

    Hunt().SetPhase(Systems::MinigamePhase::Rush);
    other->Model()->TakeDamage(1000);
    // Death hides the display a frame later, so this frame lets that finish before the regular
    // display is asked for. The dead prey must then refuse it.
    Frames(1);
    for (const auto& prey : {aimed, other}) prey->ShowRegularHUD();
    EXPECT_TRUE(Hud(aimed).IsVisible());
    EXPECT_EQ(State(Hud(aimed).masterStateSwitch), "Regular");
    EXPECT_FALSE(Hud(other).IsVisible());
}

TEST_F(HudTest, TheRadarRatesThePreyAgainstThePlayersBestHunt) {
    auto prey = HudPrey(); // score 100
    auto& hud = Hud(prey);
    struct Case {
        int best; // -1: no best hunt
        const char* rating;
    };
    // The order matters, because a record stays on the player from one round to the next. The case
    // without a best hunt has to come first, and the last one replaces 101 with the lower 100 to
    // reach the tie.
    for (const Case& c : {Case{-1, "Neutral"}, Case{99, "Better"}, Case{101, "Worse"}, Case{100, "Neutral"}}) {
        if (c.best >= 0) {
            ::HuntedPreyScore record;
            record.set_prey_id("prey");
            record.set_score(c.best);
            HuntTest::player->UpdatePreyRecord(record);
        }
        hud.SetRadarInspected();
        EXPECT_EQ(State(hud.scoreRatingStateSwitch), c.rating) << c.best;
        EXPECT_EQ(hud.preyScoreText->text(), "100");
    }
    hud.SetNotRadarInspected();
    EXPECT_EQ(hud.preyScoreText->text(), "");
    EXPECT_EQ(State(hud.scoreRatingStateSwitch), "Invisible");
}

TEST_F(HudTest, SetUpShowsTheStarsAndNameAndTheDisplayFollowsTheHead) {
    auto prey = HudPrey(100, 2);
    auto& hud = Hud(prey);
    std::vector<bool> shown;
    for (int i = 0; i < 3; ++i) shown.push_back(hud.starsContainer->GetChild(i)->sceneObject()->activeSelf());
    // Two stars light the first two of the three children.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(hud.nameText->text(), "Grey wolf");
    EXPECT_EQ(State(hud.hitStateSwitch), "off");
    EXPECT_EQ(State(hud.weakPointStateSwitch), "off");

    for (int i = 0; i < 3; ++i) {
        prey->transform()->SetPosition(Engine::Vector3(static_cast<float>(i) - 1, 0, 5));
        // The display is placed in the frame's update, before the prey walks on along its path.
        const auto expected = camera->camera->WorldToViewportPoint(prey->HeadPlacement()->position());
        Frames(1);
        EXPECT_NEAR(hud.pivotRect->anchorMin().x, expected.x, 0.01f);
        EXPECT_NEAR(hud.pivotRect->anchorMax().y, expected.y, 0.01f);
        // Equal anchors make the pivot a single point instead of a stretched area, so checking one
        // x and one y above covers both corners.
        EXPECT_EQ(hud.pivotRect->anchorMin(), hud.pivotRect->anchorMax());
    }
}

TEST_F(HudTest, TheKillRentsOneBadgeOverItsPreyAndDeathHidesTheDisplayAFrameLater) {
    auto killed = HudPrey();
    auto other = HudPrey();
    Hud(killed).SetRegularMode();
    Scoring().ChargeCombo(7); // level index 2
    // The event is raised by hand while the prey is still alive, which tests the badge apart from
    // the death below. Both displays exist, but only the one whose prey is named rents a badge.
    Scoring().scoreForPreyKill.Invoke(killed, 155);
    EXPECT_EQ(Rented(Hud(other).targetScorePraiseAnchor), 0);
    ASSERT_EQ(Rented(Hud(killed).targetScorePraiseAnchor), 1);
    auto badge = Hud(killed).targetScorePraiseAnchor->GetChild(0)->GetComponent<Controllers::TargetScorePraise>();
    EXPECT_EQ(badge->scoreText->text(), "155");
    // Level index 2 shows as x3: the label is the index plus one.
    EXPECT_EQ(StateOf(badge->comboLevelStateSwitch), "x3_combo");

    killed->Model()->TakeDamage(1000);
    EXPECT_TRUE(Hud(killed).IsVisible()); // still shown while the kill's damage number is rented
    EXPECT_EQ(Rented(Hud(killed).damageIndicatorAnchor), 1);
    Frames(1);
    EXPECT_FALSE(Hud(killed).IsVisible());
}

TEST_F(HudTest, APooledDisplaySetUpAgainLeavesItsOldHunt) {
    auto prey = HudPrey();
    auto& hud = Hud(prey);
    // Kept so that the old model can still be hit after the prey has moved on to a new one. A
    // subscription left behind would rent a number and change the fresh 100/100.
    auto oldModel = prey->Model();
    prey->OnPoolRelease();
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    hud.SetRegularMode();
    oldModel->TakeDamage(10);
    EXPECT_EQ(Rented(hud.damageIndicatorAnchor), 0);
    EXPECT_EQ(hud.hpText->text(), "100/100");
    Scoring().scoreForPreyKill.Invoke(prey, 10);
    EXPECT_EQ(Rented(hud.targetScorePraiseAnchor), 1); // once, not once per set-up
    // The new model must still be connected, so that the zero above means the old link is gone and
    // not that the display has stopped listening.
    prey->Model()->TakeDamage(10);
    EXPECT_EQ(Rented(hud.damageIndicatorAnchor), 1);
}

} // namespace
} // namespace Tarsk::Minigame::Testing

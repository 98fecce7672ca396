/*
 * Checks what the player sees and hears of the score: texts, bars, colours, animations, state
 * switches and sounds. The fixture wires a real ScoringView to plain scene objects and a recording
 * audio system, and the tests then drive the scoring model or raise its events by hand and read
 * the widgets. Some changes show at once and others need frames to pass, which the tests supply
 * through Frames. Levels and settings have to be chosen before View is first called, as that call
 * builds the hunt and the view. The badge with a prey's score is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SequencePlayer.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/SimpleAudioEvent.h"
#include "minigame/flow/ScoringView.h"
#include "minigame/flow/TargetScorePraise.h"
#include "minigame/tests/support/HuntFixture.h"
#include "minigame/tests/support/ViewFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::ScoringView;
using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using Model::ComboBreakType;

// Keeps the last value it was given; -1 means that the view has not set the bar yet.
class ChargeBar : public ZEV::MVVM::ProgressBar {
public:
    float shown = -1;
    void Setup(float value) override { shown = value; }
    ENGINE_DERIVED_FIELDS(ChargeBar, ZEV::MVVM::ProgressBar)
};

// Leaves alpha out of the comparison, and allows a small error because the colours come from float
// blending.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
}

// View and Scoring work on the same hunt, so a change to the model shows up in the widgets that a
// test reads.
class ScoringViewTest : public HuntTest {
protected:
    Ref<ScoringView> view;
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    Ref<Architecture::SO::AudioEvent> increase, broken, stealth, weakpoint, level1, level2;
    Ref<ChargeBar> chargeBar;
    std::vector<Ref<Engine::CanvasGroup>> praises;

    // Combo levels with the given charges and multipliers.
    void Levels(std::vector<std::pair<int, int>> levels) {
        // Starts a new list, so a test that calls Levels again replaces the three levels from
        // SetUp instead of adding to them.
        scoring.comboLevels.emplace();
        for (auto [charges, percent] : levels) scoring.comboLevels->push_back({charges, percent});
        const std::size_t n = levels.size();
        // Runs later, when the settings are made. The count is captured by value because the
        // argument is gone by then, while the sounds are read through this at that moment.
        configureSettings = [this, n](Project::Settings::MinigameSettings& s) {
            // Gives each model level an entry in the view settings; reaching a level without one
            // throws.
            s.scoringViewSettings.comboSettings.levels.resize(n);
            s.audio.comboIncrease = increase;
            s.audio.comboBroken = broken;
            s.audio.stealthKill = stealth;
            s.audio.weakpointKill = weakpoint;
            s.audio.comboLevels = {level1, level2};
        };
    }

    void SetUp() override {
        HuntTest::SetUp();
        // The loop goes over pointers so that the new sounds land in the fixture's fields. Each is
        // its own object, which lets Played tell them apart.
        for (auto* sound : {&increase, &broken, &stealth, &weakpoint, &level1, &level2})
            *sound = Engine::Object::Create<Architecture::SO::SimpleAudioEvent>();
        Levels({{2, 150}, {4, 200}, {7, 300}});
    }

    ScoringView& View() {
        // Later calls return the same view, so changes to Levels or configureSettings after the
        // first call no longer reach it.
        if (view) return *view;
        Hunt();
        auto root = SceneObject::Create("Score");
        // The root stays off while the fields are filled in and goes on just before Setup, so the
        // view is not active half wired.
        root->SetActive(false);
        view = root->AddComponent<ScoringView>();
        auto child = [&](const char* name) { return SceneObject::Create(name, root->transform()); };
        view->timeoutBar = child("Timeout")->AddComponent<Engine::Image>();
        view->comboChargeProgressBar = child("Charge")->AddComponent<Engine::Image>();
        chargeBar = child("Progress")->AddComponent<ChargeBar>();
        view->comboProgressBar = chargeBar;
        view->comboText = child("Combo")->AddComponent<Engine::TextLabel>();
        // Leftover text, put there so that a test can see the view clear it.
        view->comboText->SetText("stale");
        view->totalScoreText = child("Total")->AddComponent<Engine::TextLabel>();
        // Pointers to the view's own fields again: each gets its group, and praises keeps the same
        // groups for a check in one go.
        for (auto* group : {&view->weakpointKillPraise, &view->stealthKillPraise, &view->targetKillPraise,
                            &view->comboBreakerTimedPraise, &view->comboBreakerBarrierPraise}) {
            *group = child("Praise")->AddComponent<Engine::CanvasGroup>();
            praises.push_back(*group);
        }
        view->comboPraiseContainer = child("Splashes");
        view->timerIcon = child("TimerIcon")->AddComponent<Engine::Image>();
        for (auto* animation : {&view->weakPointKillAnimation, &view->stealthKillAnimation, &view->targetKillAnimation,
                                &view->comboBrokenTimedAnimation, &view->comboBrokenBarrierAnimation})
            *animation = child("Animation")->AddComponent<Engine::SequencePlayer>();
        // The names must match the states the view asks for, including their mixed upper and lower
        // case.
        view->comboStateSwitch = MakeSwitch({"active", "inactive"}, root->transform());
        view->comboInfoTextStateSwitch = MakeSwitch({"Start", "off", "Broken"}, root->transform());
        view->timerStateSwitch = MakeSwitch({"Inactive", "Active"}, root->transform());
        root->SetActive(true);
        view->Setup(pool, HuntPtr()->ScoringModel(), audio, settings);
        return *view;
    }
    std::string Combo() { return View().comboText->text(); }
    // Counts by identity: each comparison adds 1 or 0, so two different sounds are never taken for
    // one another.
    int Played(const Ref<Architecture::SO::AudioEvent>& sound) const {
        int n = 0;
        for (const auto& p : audio->played) n += p == sound;
        return n;
    }
};

TEST(ScoringViewText, TheMultiplierRoundsHalvesToEven) {
    // 150 and 250 both give x2, as 1.5 rounds up and 2.5 down to the even 2, while 3.5 goes to 4.
    // The empty text depends on the percent and not on the rounded number: 100 shows nothing, 101
    // shows x1.
    const std::vector<std::pair<int, std::string>> cases = {{100, ""}, {50, ""},    {150, "x2"}, {200, "x2"},
                                                            {250, "x2"}, {300, "x3"}, {350, "x4"}, {101, "x1"}};
    for (const auto& [percent, text] : cases) EXPECT_EQ(ScoringView::MultiplierText(percent), text) << percent;
}

TEST_F(ScoringViewTest, EachReachedLevelShowsItsMultiplierAndPlaysItsSound) {
    // Six levels one charge apart, so each single charge in the loop reaches exactly one.
    Levels({{1, 150}, {2, 200}, {3, 250}, {4, 300}, {5, 350}, {6, 400}});
    View();
    EXPECT_EQ(Combo(), ""); // cleared at creation
    const std::vector<std::string> texts = {"x2", "x2", "x2", "x3", "x4", "x4"};
    // There are two level sounds for six levels: the first level plays the first, and each later
    // level plays the second, the last one in the list.
    const std::vector<std::pair<int, int>> sounds = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Scoring().ChargeCombo(1);
        EXPECT_EQ(Combo(), texts[i]) << i;
        EXPECT_EQ(Played(level1), sounds[i].first) << i;
        EXPECT_EQ(Played(level2), sounds[i].second) << i;
    }
}

TEST_F(ScoringViewTest, TheChargeBarTintsOverAFifthOfASecondButAtOnceWhenALevelIsJustReached) {
    View();
    Scoring().StartTimeout();
    EXPECT_EQ(StateOf(view->comboInfoTextStateSwitch), "off");
    // Black gives the red channel a known start at 0, so a value between 0 and 1 after one frame
    // proves that the tint is still on its way.
    view->comboChargeProgressBar->SetColor(Color::black());
    Scoring().ChargeCombo(1); // 1 of 2: progress 0.5
    EXPECT_FLOAT_EQ(chargeBar->shown, 0.5f);
    // A tenth of a second is half of the tween; the two frames further down carry it past its end.
    Frames(1, 0.1f);
    const Color halfway = view->comboChargeProgressBar->color();
    EXPECT_GT(halfway.r, 0.0f);
    EXPECT_LT(halfway.r, 1.0f);
    Frames(2, 0.1f);
    ExpectColor(view->comboChargeProgressBar->color(), Color(1, 0.5f, 0.5f, 1));

    Scoring().ChargeCombo(1); // exactly the first level's 2 charges: progress 0 towards the next
    ExpectColor(view->comboChargeProgressBar->color(), Color::red());
    EXPECT_FLOAT_EQ(chargeBar->shown, 0.0f);
    Frames(3, 0.1f); // the tween of the charge before was stopped
    ExpectColor(view->comboChargeProgressBar->color(), Color::red());
}

// Both kinds of break run through the same view, so the second round also shows that a broken
// combo can start again cleanly.
TEST_F(ScoringViewTest, ABreakShowsItsKindAndClearsTheClock) {
    View();
    for (auto type : {ComboBreakType::TimeExpired, ComboBreakType::BarrierDamage}) {
        Scoring().StartTimeout();
        Scoring().ChargeCombo(2);
        EXPECT_EQ(Combo(), "x2");
        // One frame lets the view draw the clock first, so that the empty bar after the break is a
        // real change.
        Frames(1, 0.5f);
        EXPECT_GT(view->timeoutBar->fillAmount(), 0.0f);
        Scoring().BreakCombo(type);
        EXPECT_EQ(Combo(), "");
        EXPECT_EQ(StateOf(view->comboStateSwitch), "inactive");
        EXPECT_EQ(StateOf(view->comboInfoTextStateSwitch), "Broken");
        EXPECT_EQ(view->comboBrokenTimedAnimation->IsPlaying(), type == ComboBreakType::TimeExpired);
        EXPECT_EQ(view->comboBrokenBarrierAnimation->IsPlaying(), type == ComboBreakType::BarrierDamage);
        EXPECT_EQ(view->timeoutBar->fillAmount(), 0.0f);
        ExpectColor(view->timerIcon->color(), Color::black());
        // The first round leaves this animation playing, which would spoil the second round's
        // check that it is not.
        view->comboBrokenTimedAnimation->Kill();
    }
    EXPECT_EQ(Played(broken), 2);
}

TEST_F(ScoringViewTest, TheClockFollowsTheTimeLeftEachFrame) {
    View();
    Scoring().StartTimeout();
    Scoring().Tick(1.5f); // half of the 3 s time-out
    // The frame is kept very short: it makes the view redraw while leaving the clock practically
    // at its half.
    Frames(1, 0.001f);
    EXPECT_NEAR(view->timeoutBar->fillAmount(), 0.5f, 1e-3f);
    ExpectColor(view->timerIcon->color(), Color(1, 0.5f, 0.5f, 1));
}

TEST_F(ScoringViewTest, TheTotalShowsTheInGameScoreAndSoundsOnlyWhenItGrew) {
    // The prey is worth 100 and survives the 10 damage below, so its weak-point bonus is all that
    // enters the total.
    auto prey = Prey(1, 100, true);
    View();
    EXPECT_EQ(view->totalScoreText->text(), "0");
    // Showing the first 0 is not growth, so it stays silent.
    EXPECT_EQ(Played(increase), 0);
    // A weak-point hit that does not kill changes the total without an event.
    prey->Model()->TakeDamage(10);
    Systems::ShootInfo hit;
    hit.prey = prey;
    hit.hitInfo.hitWeakPoint = true;
    Scoring().AddPreyHit(hit);
    ASSERT_GT(Scoring().InGameTotalScore(), 0);
    EXPECT_EQ(view->totalScoreText->text(), "0");
    // Raised by hand, since the view reads the total on this event and not every frame.
    Scoring().totalScoreChanged.Invoke();
    EXPECT_EQ(view->totalScoreText->text(), std::to_string(Scoring().InGameTotalScore()));
    EXPECT_EQ(Played(increase), 1);
    Scoring().totalScoreChanged.Invoke(); // unchanged: no sound
    EXPECT_EQ(Played(increase), 1);
    // The barrier bonus is not part of the total shown.
    ASSERT_GT(Scoring().BarrierBonus(), 0);
    // The summary raises totalScoreChanged as well, which makes the view redraw with a barrier
    // bonus present.
    Scoring().GetSummary();
    EXPECT_EQ(view->totalScoreText->text(), std::to_string(Scoring().InGameTotalScore()));
}

TEST_F(ScoringViewTest, SetUpShowsTheStartStatesAndListensOnlyToTheLastModel) {
    View();
    for (const auto& group : praises) EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(StateOf(view->comboStateSwitch), "active");
    EXPECT_EQ(StateOf(view->comboInfoTextStateSwitch), "Start");
    EXPECT_EQ(StateOf(view->timerStateSwitch), "Inactive");
    ExpectColor(view->timeoutBar->color(), Color::black());

    // The events are raised directly on the model, which tests the view's reactions without
    // playing out kills.
    Scoring().rushPhaseStarted.Invoke();
    EXPECT_EQ(StateOf(view->timerStateSwitch), "Active");
    Scoring().stealthKill.Invoke();
    Scoring().weakPointKill.Invoke();
    Scoring().targetKill.Invoke();
    EXPECT_TRUE(view->stealthKillAnimation->IsPlaying());
    EXPECT_TRUE(view->weakPointKillAnimation->IsPlaying());
    EXPECT_TRUE(view->targetKillAnimation->IsPlaying());
    EXPECT_EQ(Played(stealth), 1);
    EXPECT_EQ(Played(weakpoint), 1);

    // The old hunt is held here, because its model must still be able to raise events after the
    // fixture has let go of it.
    auto first = HuntPtr();
    DropHunt();
    auto second = HuntPtr();
    // A second Setup must let go of the first model and bring the switches back to their start
    // states; the timer switch was left on Active above.
    view->Setup(pool, second->ScoringModel(), audio, settings);
    first->ScoringModel()->rushPhaseStarted.Invoke();
    first->ScoringModel()->StartTimeout();
    // Two charges would show x2 if the view still listened to the first model.
    first->ScoringModel()->ChargeCombo(2);
    EXPECT_EQ(StateOf(view->timerStateSwitch), "Inactive");
    EXPECT_EQ(Combo(), "");
    second->ScoringModel()->rushPhaseStarted.Invoke();
    EXPECT_EQ(StateOf(view->timerStateSwitch), "Active");
}

TEST_F(ScoringViewTest, AReachedLevelRentsItsSplashAndTintsTheMultiplier) {
    // The earlier function is copied into the new one and called first. It sizes the level list,
    // and without that levels[0] would not exist yet.
    configureSettings = [base = configureSettings](Project::Settings::MinigameSettings& s) {
        base(s);
        auto splash = SceneObject::Create("Splash");
        s.scoringViewSettings.comboSettings.levels[0].splash = splash;
        s.scoringViewSettings.comboSettings.levels[0].counterTextColor.topLeft = Color::green();
    };
    View();
    Scoring().ChargeCombo(2);
    // The splash appears as a child of the container as soon as the level is reached, with no
    // frame in between.
    EXPECT_EQ(view->comboPraiseContainer->transform()->childCount(), 1);
    ExpectColor(view->comboText->colorGradient().topLeft, Color::green());
}

// The badge needs the engine but neither a hunt nor a model, so the plain engine fixture is
// enough.
class TargetScorePraiseTest : public Engine::Testing::EngineTest {};

TEST_F(TargetScorePraiseTest, TheComboLevelPicksTheBadgeState) {
    auto badge = SceneObject::Create("Badge")->AddComponent<Controllers::TargetScorePraise>();
    badge->scoreText = SceneObject::Create("Score", badge->transform())->AddComponent<Engine::TextLabel>();
    badge->comboLevelStateSwitch = MakeSwitch({"x1_combo", "x2_combo", "x3_combo", "x4_combo"}, badge->transform());
    // Level -1, a kill without a combo, shares the first state with level 0. Levels above 3 stay
    // at the last state, as 5 shows.
    const std::vector<std::pair<int, std::string>> cases = {
        {-1, "x1_combo"}, {0, "x1_combo"}, {1, "x2_combo"}, {2, "x3_combo"}, {3, "x4_combo"}, {5, "x4_combo"}};
    for (const auto& [level, state] : cases) {
        badge->Setup(130, level);
        EXPECT_EQ(StateOf(badge->comboLevelStateSwitch), state) << level;
    }
    // The score is shown as given; the level changes the badge and not the number.
    EXPECT_EQ(badge->scoreText->text(), "130");
}

} // namespace
} // namespace Tarsk::Minigame::Testing

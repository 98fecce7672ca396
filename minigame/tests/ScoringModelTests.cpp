/*
 * Pins the arithmetic, the events and the combo clock of the scoring model, then the system that
 * drives it. A hit first lowers the prey's hit points and then goes to AddPreyHit, which adds to
 * separate score sums and may start, charge or raise a combo. The combo multiplies the base score
 * of later kills until the clock or barrier damage breaks it. Most expected numbers are integer
 * results with the fraction cut off, so the order of multiplying and dividing matters. The last
 * tests reach the same model through ScoringSystem, with and without a view in the scene.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/app/Application.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/flow/ScoringView.h"
#include "minigame/tests/support/HuntFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Model::ComboBreakType;
using Systems::MinigamePhase;
using Bucket = Project::Settings::ScoringViewSettings::DisplayBucket;

// Tests change traits, scoring, barrierHp or configureSettings before the first call that reaches
// the hunt, and call Trace once the events they do not want are past. A second Trace on the same
// model would record each event twice.
class ScoringTest : public HuntTest {
protected:
    std::vector<std::string> events;

    // Records every event of the scoring model by name.
    void Trace() {
        auto& s = Scoring();
        s.totalScoreChanged.Add([this] { events.push_back("total changed"); });
        s.stealthKill.Add([this] { events.push_back("stealth kill"); });
        s.targetKill.Add([this] { events.push_back("target kill"); });
        s.weakPointKill.Add([this] { events.push_back("weak-point kill"); });
        s.scoreForPreyKill.Add([this](Engine::Ref<Controllers::PreyController>, int score) {
            events.push_back("prey kill score " + std::to_string(score));
        });
        s.rushPhaseStarted.Add([this] { events.push_back("rush started"); });
        s.comboChargeIncreased.Add([this] { events.push_back("charge increased"); });
        s.comboTimeoutStarted.Add([this] { events.push_back("time-out started"); });
        s.comboBroken.Add([this](ComboBreakType type) { events.push_back("broken " + std::to_string(int(type))); });
        s.comboLevelReached.Add([this](const Project::Settings::ScoringViewSettings::Level&, int index) {
            events.push_back("level reached " + std::to_string(index));
        });
    }

    // The prey takes the damage first, as the shooting system applies it before scoring.
    void Hit(const Engine::Ref<Controllers::PreyController>& prey, float damage, bool weakPoint) {
        prey->Model()->TakeDamage(damage);
        Scoring().AddPreyHit(Systems::ShootInfo{true, prey, damage, {weakPoint}});
    }
    // The damage only has to exceed the hit points of the fixture's prey; the score comes from the
    // prey, not from the damage.
    void Kill(const Engine::Ref<Controllers::PreyController>& prey, bool weakPoint) { Hit(prey, 1000, weakPoint); }

    // The stealth shot of the tables: a primary prey (score 155, id 1) killed on a weak point.
    Engine::Ref<Controllers::PreyController> StealthShot() {
        // The bonus is on for this one shot, so later kills in the same test count as ordinary
        // ones.
        Scoring().SetStealthBonusEnabled(true);
        auto prey = Prey(1, 155, true);
        Kill(prey, true);
        Scoring().SetStealthBonusEnabled(false);
        return prey;
    }
};

TEST_F(ScoringTest, PerMilleAndPercentTruncate) {
    traits = {{WeaponTraitType::SCORE_BONUS_PM, 10}};
    scoring.weakPointKillPercentScoreBonus = 33;
    Kill(Prey(1, 155, false), true);
    // 155 raised by 10 per mille is 156.55 and is cut to 156.
    EXPECT_EQ(Scoring().SecondaryBaseScoreSum(), 156);
    // 33 percent of the base is a little over 51, cut to 51.
    EXPECT_EQ(Scoring().WeakPointKillScoreSum(), 51);
    Hit(Prey(2, 155, false), 1, true);
    // The prey survives this hit, so it earns the smaller hit bonus, a tenth of its score cut to
    // 15, and no kill bonus.
    EXPECT_EQ(Scoring().WeakPointHitsScoreSum(), 15);
}

TEST_F(ScoringTest, StealthKillOfAPrimaryPreyOnAWeakPoint) {
    Hunt();
    Trace();
    auto prey = StealthShot();
    // The score of the kill is announced before the combo moves: 201 + 77 + 31 = 309. The kill
    // starts the clock first and adds its charges after that, and the level event comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"stealth kill", "weak-point kill", "target kill", "prey kill score 309",
                                                "total changed", "time-out started", "charge increased",
                                                "level reached 1"}));
    auto& s = Scoring();
    // The primary prey's base is raised even without a combo: 201 fits 155 at 130 percent, 201.5
    // cut down. A secondary prey of the same score earns the plain 155 in a later test.
    EXPECT_EQ(s.PrimaryBaseScoreSum(), 201);
    EXPECT_EQ(s.SecondaryBaseScoreSum(), 0);
    // Half of 155 is 77.5, cut to 77.
    EXPECT_EQ(s.StealthKillScoreSum(), 77);
    EXPECT_EQ(s.WeakPointKillScoreSum(), 31);
    EXPECT_EQ(s.WeakPointHitsScoreSum(), 0);
    // Five charges pass the level at 4 but not the one at 7, which leaves level index 1.
    EXPECT_EQ(s.ComboChargeCount(), 5);
    EXPECT_EQ(s.ComboLevelIndex(), 1);
    EXPECT_EQ(s.MaxComboLevelReached(), 1);
    EXPECT_TRUE(s.IsComboActive());
    const auto& model = *prey->Model();
    EXPECT_TRUE(model.IsStealthKill());
    EXPECT_TRUE(model.IsWeakpointKill());
    // The level noted on the prey is the one in force before its own kill is charged, so the kill
    // that opens a combo gets -1.
    EXPECT_EQ(model.KillComboLevel(), -1);
    EXPECT_EQ(model.KillTime(), 0);
    // The killing shot is not counted as a weak-point hit; it is paid as a weak-point kill
    // instead.
    EXPECT_EQ(model.TotalWeakPointHits(), 0);
    EXPECT_TRUE(s.StealthShotInfo().Weakpoint);
    EXPECT_EQ(s.StealthShotInfo().PreyIdNumber, 1);
}

TEST_F(ScoringTest, TheStealthPerMilleTraitRaisesTheStealthBonus) {
    traits = {{WeaponTraitType::STEALTH_SCORE_BONUS_PM, 100}};
    StealthShot();
    // The trait works on the bonus already cut to 77: 77 × 1.1 = 84.7 gives 84. Starting from 77.5
    // would give 85.
    EXPECT_EQ(Scoring().StealthKillScoreSum(), 84);
    EXPECT_EQ(Scoring().PrimaryBaseScoreSum(), 201);
}

TEST_F(ScoringTest, ASecondaryPreyEarnsNoStealthBonus) {
    Hunt();
    Trace();
    Scoring().SetStealthBonusEnabled(true);
    auto prey = Prey(4, 155, false);
    Kill(prey, true);
    // 155 + 31 = 186, without a stealth part. The kill brings two charges, enough for level index
    // 0.
    EXPECT_EQ(events, (std::vector<std::string>{"weak-point kill", "prey kill score 186", "total changed",
                                                "time-out started", "charge increased", "level reached 0"}));
    EXPECT_EQ(Scoring().StealthKillScoreSum(), 0);
    EXPECT_EQ(Scoring().SecondaryBaseScoreSum(), 155);
    EXPECT_FALSE(prey->Model()->IsStealthKill());
    // Any weak-point hit while the stealth bonus is on is the stealth shot, whatever the prey.
    EXPECT_TRUE(Scoring().StealthShotInfo().Weakpoint);
    EXPECT_EQ(Scoring().StealthShotInfo().PreyIdNumber, 4);
}

TEST_F(ScoringTest, AHuntFromTheStealthShotThroughTheRushToItsSummary) {
    Hunt();
    // The shot comes before Trace, so its events stay out of the lists; it leaves five charges and
    // level index 1.
    StealthShot();
    Trace();
    Hunt().SetState(MinigamePhase::Rush);
    EXPECT_EQ(events, (std::vector<std::string>{"rush started"}));
    auto& s = Scoring();

    events.clear();
    Kill(Prey(2, 80, false), true);
    // The kill is paid at the level reached before it, 200 percent of 80, although its own two
    // charges then lift the combo to level index 2.
    EXPECT_EQ(s.SecondaryBaseScoreSum(), 160);
    EXPECT_EQ(s.WeakPointKillScoreSum(), 31 + 16);
    // The announced score leaves the combo multiplier out: 80 + 16, not 160 + 16.
    EXPECT_EQ(events[1], "prey kill score 96");
    EXPECT_EQ(s.ComboChargeCount(), 7);
    EXPECT_EQ(s.ComboLevelIndex(), 2);
    EXPECT_EQ(events.back(), "level reached 2");

    events.clear();
    auto tough = Prey(3, 120, false);
    // A weak-point hit that does not kill adds one charge while a combo runs, and raises no score
    // event.
    Hit(tough, 10, true);
    EXPECT_EQ(s.WeakPointHitsScoreSum(), 12);
    EXPECT_EQ(s.ComboChargeCount(), 8);
    EXPECT_EQ(tough->Model()->TotalWeakPointHits(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"charge increased"}));

    Kill(tough, true);
    // The tough prey dies at level index 2, so its 120 counts at 300 percent, while its weak-point
    // bonus stays at a fifth of the plain 120.
    EXPECT_EQ(s.SecondaryBaseScoreSum(), 160 + 360);
    EXPECT_EQ(s.WeakPointKillScoreSum(), 31 + 16 + 24);
    EXPECT_EQ(tough->Model()->KillComboLevel(), 2);
    // 201 primary + 520 secondary + 77 stealth + 71 weak-point kills + 12 weak-point hits = 881.
    EXPECT_EQ(s.InGameTotalScore(), 881);
    EXPECT_EQ(s.MaxComboLevelReached(), 2);

    EXPECT_EQ(s.BarrierBonus(), 100);
    EXPECT_EQ(s.TotalScoreIncludingBarrierScore(), 981);
    EXPECT_EQ(s.GetBucketSum(Bucket::PrimaryKill), 201);
    EXPECT_EQ(s.GetBucketSum(Bucket::SecondaryKill), 520);
    // The three bonus sums share this bucket: 77 + 71 + 12 = 160. With the other buckets it makes
    // up the 981.
    EXPECT_EQ(s.GetBucketSum(Bucket::ComboAndSkill), 160);
    EXPECT_EQ(s.GetBucketSum(Bucket::Barrier), 100);

    events.clear();
    const auto summary = s.GetSummary();
    // Asking for the summary is not a silent read: it raises totalScoreChanged, so listeners run
    // during the call.
    EXPECT_EQ(events, (std::vector<std::string>{"total changed"}));
    EXPECT_EQ(summary.totalScore, 981);
    EXPECT_EQ(summary.primaryKillScore, 201);
    EXPECT_EQ(summary.secondaryKillScore, 520);
    EXPECT_EQ(summary.skillsAndPowerUpsScore, 160);
    EXPECT_EQ(summary.barrierBonus, 100);
}

TEST_F(ScoringTest, BucketWeightsAreFloatProductsTruncatedAndAMissingKeyWeighsNothing) {
    configureSettings = [](Project::Settings::MinigameSettings& settings) {
        auto& view = settings.scoringViewSettings;
        // The weight covers weak-point kills and weak-point hits alike, as the expected sum shows.
        view.weakPointKillSettings.displayBuckets.Set(Bucket::ComboAndSkill, 0.3f);
        view.stealthKillSettings.displayBuckets.RemoveKey(Bucket::ComboAndSkill);
    };
    StealthShot();
    Kill(Prey(2, 80, false), true);
    auto tough = Prey(3, 120, false);
    Hit(tough, 10, true);
    Kill(tough, true);
    ASSERT_EQ(Scoring().WeakPointKillScoreSum() + Scoring().WeakPointHitsScoreSum(), 83);
    // 83 × 0.3 is 24.9, cut to 24; cutting 71 × 0.3 and 12 × 0.3 apart gives 21 + 3, the same. The
    // 77 of the stealth kill drops out with its removed key.
    EXPECT_EQ(Scoring().GetBucketSum(Bucket::ComboAndSkill), 24);
}

TEST_F(ScoringTest, AWeakPointHitWithoutAComboAddsItsBonusButNoCharge) {
    Hunt();
    Trace();
    Hit(Prey(1, 100, false), 10, true);
    Hit(Prey(2, 100, false), 10, false);
    // A tenth of the first prey's 100; the second hit misses the weak point and adds nothing.
    // Neither kills, so no combo starts.
    EXPECT_EQ(Scoring().WeakPointHitsScoreSum(), 10);
    EXPECT_EQ(Scoring().ComboChargeCount(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScoringTest, WithoutComboLevelsTheMultiplierStaysAndNoLevelIsReached) {
    // The levels are optional, and here there are none at all, which is not the same as an empty
    // list.
    scoring.comboLevels.reset();
    Hunt();
    Trace();
    for (int i = 0; i < 5; ++i) Kill(Prey(i, 100, false), true);
    EXPECT_EQ(Scoring().ComboScoreMultiplier(), 100);
    EXPECT_EQ(Scoring().ComboLevelIndex(), -1);
    // Five kills at an unchanged 100 percent.
    EXPECT_EQ(Scoring().SecondaryBaseScoreSum(), 500);
    EXPECT_EQ(Scoring().ComboChargesRequired(), -1);
    for (const auto& e : events) EXPECT_EQ(e.find("level"), std::string::npos) << e;
}

TEST_F(ScoringTest, AFirstLevelWithoutChargesReadsNoProgressAtTheTimeOutStart) {
    scoring.comboLevels = {{{0, 150}, {4, 200}}};
    Hunt();
    // The odd start value shows afterwards that the listener really ran.
    float progress = -5;
    // This listener runs before the kill is charged, with 0 charges and a first level that asks
    // for 0. A plain division would be 0 / 0 there and hand a NaN to whoever draws the bar.
    Scoring().comboTimeoutStarted.Add([&] { progress = Scoring().ComboChargeProgress(); });
    Kill(Prey(1, 100, false), false);
    EXPECT_EQ(progress, 0);
    EXPECT_FALSE(std::isnan(progress));
    EXPECT_EQ(Scoring().ComboLevelIndex(), 0);
    // The kill's single charge reaches level 0 and counts towards the next: (1 - 0) / (4 - 0).
    EXPECT_EQ(Scoring().ComboChargeProgress(), 0.25f);
}

struct ClockCase {
    float windowTrait; // 0: no trait
    int ticksToBreak;
};

// The parameter comes in through WithParamInterface because ScoringTest already brings the test
// base class; TestWithParam would bring a second one.
class ComboClockTest : public ScoringTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ComboClockTest, TheComboTimesOutAtTheExpectedTick) {
    if (GetParam().windowTrait != 0) traits = {{WeaponTraitType::COMBO_WINDOW_BONUS, GetParam().windowTrait}};
    StealthShot();
    Trace();
    int ticks = 0;
    // The bound turns a combo that never ends into a failed tick count instead of a hang.
    while (Scoring().IsComboActive() && ticks < 1000) {
        // 0.25 is exact in binary, so the steps add up without drift and the break falls on a
        // whole tick.
        Scoring().Tick(0.25f);
        ++ticks;
    }
    EXPECT_EQ(ticks, GetParam().ticksToBreak);
    EXPECT_EQ(events, (std::vector<std::string>{"broken 0"}));
    EXPECT_EQ(Scoring().ComboChargeCount(), 0);
    EXPECT_EQ(Scoring().ComboLevelIndex(), -1);
    // The break clears the charges and the level, but the highest level reached is kept.
    EXPECT_EQ(Scoring().MaxComboLevelReached(), 1);
}

// Twelve ticks of 0.25 make the 3 seconds of the plain time-out. The trait value 50 yields 24
// ticks, or 6 seconds.
INSTANTIATE_TEST_SUITE_P(Windows, ComboClockTest, ::testing::Values(ClockCase{0, 12}, ClockCase{50, 24}));

TEST_F(ScoringTest, APausedClockHoldsAndAResumedOneRunsOn) {
    StealthShot();
    Scoring().Tick(1);
    Scoring().PauseTimeout();
    // These ticks add up to 25 seconds, far beyond the time-out, and must leave the elapsed time
    // at 1.
    for (int i = 0; i < 100; ++i) Scoring().Tick(0.25f);
    EXPECT_EQ(Scoring().ComboTimeElapsed(), 1);
    EXPECT_EQ(Scoring().ComboTimeLeft(), 2);
    EXPECT_FLOAT_EQ(Scoring().ComboTimeFillAmount(), 2.0f / 3);
    Scoring().ResumeTimeout();
    // 1 + 2 reaches exactly the 3 seconds, and reaching the limit is enough to break the combo.
    Scoring().Tick(2);
    EXPECT_FALSE(Scoring().IsComboActive());
}

TEST_F(ScoringTest, WithoutATimeOutOnlyBarrierDamageBreaksTheCombo) {
    // A time-out of 0 means no limit, not an immediate break: the time left is infinite and the
    // bar stays full.
    scoring.comboTimeout = 0;
    StealthShot();
    for (int i = 0; i < 1000; ++i) Scoring().Tick(0.25f);
    EXPECT_TRUE(Scoring().IsComboActive());
    EXPECT_EQ(Scoring().ComboTimeLeft(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Scoring().ComboTimeFillAmount(), 1);

    Trace();
    barrier->SetHp(barrier->Hp() - 1);
    EXPECT_EQ(events, (std::vector<std::string>{"broken 1"}));
    EXPECT_FALSE(Scoring().IsComboActive());
    EXPECT_EQ(Scoring().MaxComboLevelReached(), 1);
    // With the combo already broken, neither more barrier damage nor a direct BreakCombo raises
    // another event.
    barrier->SetHp(barrier->Hp() - 1);
    Scoring().BreakCombo(ComboBreakType::TimeExpired);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ScoringTest, AtTheLastLevelNoMoreChargesAreRequired) {
    StealthShot();
    // Five charges from the stealth shot and five more make 10, past the last level's 7.
    Scoring().ChargeCombo(5);
    ASSERT_EQ(Scoring().ComboLevelIndex(), 2);
    EXPECT_EQ(Scoring().ComboChargesBase(), 7);
    EXPECT_EQ(Scoring().ComboChargesRequired(), -1);
    EXPECT_EQ(Scoring().ComboScoreMultiplier(), 300);
    EXPECT_LE(Scoring().ComboChargeProgress(), 0);
    // The -1 that stands for no further level goes into the same formula: 3 / -8 = -0.375. Code
    // that shows the progress must be ready for a negative value.
    EXPECT_EQ(Scoring().ComboChargeProgress(), (10.0f - 7) / (-1.0f - 7));
}

TEST_F(ScoringTest, TwoLevelsPassedAtOnceRaiseOneLevelEvent) {
    Hunt();
    Trace();
    // Charges go from 0 to 4 in one step, passing the levels at 2 and 4; listeners hear of the
    // higher one alone.
    Scoring().ChargeCombo(4);
    EXPECT_EQ(events, (std::vector<std::string>{"charge increased", "level reached 1"}));
}

TEST_F(ScoringTest, ALevelBeyondTheViewSettingsLevelsIsOutOfRange) {
    configureSettings = [](Project::Settings::MinigameSettings& settings) {
        // The model's levels and the view settings' levels are two lists matched by index, so
        // shortening one leaves index 1 without an entry.
        settings.scoringViewSettings.comboSettings.levels.resize(1);
    };
    Hunt();
    Scoring().ChargeCombo(2);
    // The total of 4 charges reaches level index 1, which the settings no longer have. The first
    // call stopped at index 0 and passed.
    EXPECT_THROW(Scoring().ChargeCombo(2), Engine::ArgumentOutOfRangeException);
}

struct BarrierBonusCase {
    int maxHp;
    float hp;
    int percent;
    int expected;
};

class BarrierBonusTest : public ScoringTest, public ::testing::WithParamInterface<BarrierBonusCase> {};

TEST_P(BarrierBonusTest, IsTheExactTruncatedQuotient) {
    barrierHp = GetParam().maxHp;
    scoring.barrierScorePercentMultiplier = GetParam().percent;
    Hunt();
    // The hit points are lowered after the hunt exists, so the maximum stays at barrierHp and the
    // share left can be less than whole.
    barrier->SetHp(GetParam().hp);
    EXPECT_EQ(Scoring().BarrierBonus(), GetParam().expected);
}

// Half a point lost counts: 999.5 of 1000 is 9,995 basis points, and 10 percent of that share is
// 99.95, cut to 99.
INSTANTIATE_TEST_SUITE_P(Cases, BarrierBonusTest,
                         ::testing::Values(BarrierBonusCase{1000, 1000, 10, 100}, BarrierBonusCase{1000, 999.5f, 10, 99},
                                           // 9,995 basis points × 2,000,000 × 150 passes 32 bits.
                                           BarrierBonusCase{2000000, 1999000, 150, 2998500},
                                           BarrierBonusCase{1000, 0, 10, 0}));

TEST_F(ScoringTest, TheMultipliedBaseWrapsAsThirtyTwoBitArithmetic) {
    Hunt();
    // Seven charges reach the last level directly, without a kill that would add to the sum under
    // test.
    Scoring().ChargeCombo(7);
    ASSERT_EQ(Scoring().ComboScoreMultiplier(), 300);
    Kill(Prey(9, 30000000, false), false);
    // 30,000,000 × 300 = 9,000,000,000 wraps to 410,065,408.
    EXPECT_EQ(Scoring().SecondaryBaseScoreSum(), 4100654);
}

// Stands in for the real view: it keeps what Setup is given and does not call the base, so no
// widgets have to be wired.
class RecordingScoringView : public Controllers::ScoringView {
public:
    int setups = 0;
    std::shared_ptr<Utils::Pool> pool;
    std::shared_ptr<Model::ScoringModel> model;
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    void Setup(std::shared_ptr<Utils::Pool> p, std::shared_ptr<Model::ScoringModel> m,
               std::shared_ptr<Systems::IAudioSystem>, Engine::Ref<Project::Settings::MinigameSettings> s) override {
        ++setups;
        pool = std::move(p);
        model = std::move(m);
        settings = std::move(s);
    }
    ENGINE_DERIVED_FIELDS(RecordingScoringView, Controllers::ScoringView)
};

TEST_F(ScoringTest, TheSystemForwardsHitsTicksWhileSetUpAndSetsTheSceneViewUp) {
    // The test never hands this view to the system, so the system has to find it in the scene
    // during Setup.
    auto view = Engine::SceneObject::Create("ScoringView")->AddComponent<RecordingScoringView>();
    Hunt();
    auto system = std::make_shared<Systems::ScoringSystem>();
    system->Create(context);

    // A running combo is needed here; otherwise an elapsed time of 0 would prove nothing about the
    // system.
    StealthShot();
    Engine::Application::Step(0.25f);
    // Create alone does not make the system tick the model; that starts with Setup.
    system->OnUpdate();
    EXPECT_EQ(Scoring().ComboTimeElapsed(), 0);

    system->Setup(Hunt().ScoringModel(), settings);
    EXPECT_EQ(view->setups, 1);
    EXPECT_EQ(view->model.get(), &Scoring());
    EXPECT_EQ(view->pool, pool);
    EXPECT_EQ(view->settings, settings);
    EXPECT_EQ(system->Model().get(), &Scoring());

    Engine::Application::Step(0.25f);
    system->OnUpdate();
    EXPECT_EQ(Scoring().ComboTimeElapsed(), 0.25f);

    system->SetStealthBonusEnabled(true);
    EXPECT_TRUE(Scoring().StealthBonusEnabled());
    // The prey is damaged by hand because OnPreyHit does the scoring part alone. The hit earns a
    // tenth of 50, and its id replaces the 1 left by the stealth shot.
    auto prey = Prey(5, 50, false);
    prey->Model()->TakeDamage(1);
    system->OnPreyHit(Systems::ShootInfo{true, prey, 1, {true}});
    EXPECT_EQ(Scoring().WeakPointHitsScoreSum(), 5);
    EXPECT_EQ(Scoring().StealthShotInfo().PreyIdNumber, 5);

    system->Pause();
    Engine::Application::Step(0.25f);
    // A paused system leaves the clock where it was, even though a frame has passed.
    system->OnUpdate();
    EXPECT_EQ(Scoring().ComboTimeElapsed(), 0.25f);
}

TEST_F(ScoringTest, TheSystemScoresWithoutAView) {
    Hunt();
    auto system = std::make_shared<Systems::ScoringSystem>();
    system->Create(context);
    // No view was put into the scene, and Setup must still leave a system that ticks the model.
    system->Setup(Hunt().ScoringModel(), settings);
    StealthShot();
    Engine::Application::Step(0.5f);
    system->OnUpdate();
    EXPECT_EQ(Scoring().ComboTimeElapsed(), 0.5f);
}

} // namespace
} // namespace Tarsk::Minigame::Testing

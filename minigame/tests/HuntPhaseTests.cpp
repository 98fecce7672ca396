// The stealth and rush phases on the standard hunt, driven through the virtual device.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "minigame/flow/MinigameWindow.h"
#include "game/audio/AudioSystem.h"
#include "game/hunt/IMinigamePreySystem.h"
#include "game/ui/IWindowSystem.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/RushPhase.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/flow/StealthPhase.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/PathSystem.h"
#include "minigame/location/RadarController.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/PlayerController.h"
#include "minigame/tests/support/HuntFixture.h"
#include "minigame/tests/support/PreyFixture.h"
#include "minigame/tests/support/StandardHunt.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Project::Code::MiniGame::MinigameFlow;
using Snapshot = Systems::IAudioSystem::SnapshotName;
using Systems::MinigamePhase;

// States are bit flags that can be combined, such as Rush together with Scream, so a test for one
// of them must mask rather than compare.
bool Has(Model::PreyState state, Model::PreyState flag) {
    return (static_cast<int>(state) & static_cast<int>(flag)) != 0;
}

// Runs the hunt flow one frame at a time and checks what the stealth and rush phases do to the
// models, the weapon, the sound, the cameras and the time scale. A test first sets the fixture's
// inputs, then calls RunUntil, which fills in the flow and the running task the other helpers rely
// on. From there it acts through the input device or directly on the models, and uses Frames to
// let the phases react. Tests that stop in the middle of a phase cancel the hunt and step two more
// frames, so that the run can end before the fixture is torn down.
class HuntPhaseTest : public StandardHuntTest {
protected:
    std::shared_ptr<MinigameFlow> flow;
    // The run receives this source's token, so cancelling it is how a test ends a hunt that would
    // otherwise go on waiting.
    Engine::CancellationTokenSource hunt;
    Engine::Task<> run;

    // Launches, opens the window and runs the hunt with the given phases (the launcher's two by
    // default) until the model reaches `phase`.
    void RunUntil(MinigamePhase phase, bool stealthOnly = false) {
        // Settings, buffs and reply prey have to be in place before this call; what a test changes
        // later reaches the hunt only where the phases read it live.
        Start();
        flow = LaunchAndInit();
        if (stealthOnly)
            flow = std::make_shared<MinigameFlow>(
                flow->Model, MinigameFlow::PhaseList{std::make_shared<MiniGame::StealthPhase>(parent, settings)}, parent);
        // The replacement flow keeps the model of the launched one but has its own phase list, so
        // it needs an Init of its own before it can run.
        if (stealthOnly) {
            Engine::Task<> init = flow->Init();
            Await(init);
        }
        run = flow->Run(hunt.Token());
        // The limit of 600 frames, 10 s at 60 frames a second, keeps a phase that never comes from
        // hanging the test. A run that ends early also leaves the loop.
        for (int i = 0; i < 600 && flow->Model->Phase() != phase && !run.IsCompleted(); ++i) Frames(1);
        // A fatal assertion in a helper leaves the helper alone, not the test that called it.
        ASSERT_EQ(flow->Model->Phase(), phase);
    }
    Model::MinigameModel& HuntModel() const { return *flow->Model; }
    // The weights are indexed by the numeric value of the snapshot's name.
    float Weight(Snapshot name) const { return audio->Weights()[static_cast<int>(name)]; }
    // The vignette's strength is the alpha of its image.
    float Vignette() const { return flow->Window->vignette->color().a; }
    Controllers::RadarController& Radar() const { return *flow->RadarController; }
    // The phase of the one active phase camera (End when none or several are active).
    MinigamePhase ActiveCamera() const {
        // End doubles as the answer for no clear result, so a comparison with a real phase fails
        // when two cameras are active at once.
        MinigamePhase active = MinigamePhase::End;
        int count = 0;
        for (const auto& entry : Location().CameraController->cameras)
            if (entry.camera && entry.camera->sceneObject()->activeSelf()) {
                active = entry.phase;
                ++count;
            }
        return count == 1 ? active : MinigamePhase::End;
    }
    // Turns the view up, away from every prey, so the stealth shot hits nothing.
    void AimAtSky() const { Location().PlayerController->SetLocalRotation(Engine::Quaternion::Euler(-30, 0, 0)); }
    // Fires the stealth shot at the sky; the click's frame ends the stealth phase and one frame later
    // the rush starts (the caller checks it did).
    void MissTheStealthShot() {
        Frames(2);
        AimAtSky();
        Click();
        for (int i = 0; i < 5 && HuntModel().Phase() != MinigamePhase::Rush; ++i) Frames(1);
    }
    // Presses and releases the shoot button over two frames.
    void Click() {
        // The release matters as much as the press: a button still held would start firing once
        // the rush's slow motion is over.
        Shoot(true);
        Frames(1);
        Shoot(false);
        Frames(1);
    }
};

TEST_F(HuntPhaseTest, StealthSetsTheHuntUpAndItsOneShotEndsIt) {
    RunUntil(MinigamePhase::Stealth, true);
    auto& model = HuntModel();
    EXPECT_FALSE(Radar().CurrentlyVisible()) << "no radar buff";
    EXPECT_EQ(model.BarrierController()->RangedAttackPoints().size(), 3u) << "the barrier set up";
    for (const auto& prey : model.Preys()) {
        EXPECT_EQ(prey->State(), Model::PreyState::Patrol);
        EXPECT_EQ(prey->PathingType(), Model::PathingType::Path);
    }
    EXPECT_TRUE(Hunt<Systems::ScoringSystem>()->StealthBonusEnabled());
    EXPECT_EQ(weaponModel->CurrentPhase(), MinigamePhase::Stealth);
    EXPECT_EQ(Location().CameraModel->Phase(), MinigamePhase::Preparation) << "one frame later";
    Frames(1);
    EXPECT_EQ(Location().CameraModel->Phase(), MinigamePhase::Stealth);
    EXPECT_EQ(Location().CameraModel->CullingMask(), settings->stealth.camera.cullingMask);

    // Holding fires once: the phase is over.
    Shoot(true);
    // Thirty frames of holding give a repeating weapon ample time for a second shot, so a count of
    // one shows that the phase stopped the firing.
    Frames(30);
    EXPECT_EQ(Weapon().shots, 1);
    EXPECT_TRUE(model.DidFirstShot());
    ASSERT_TRUE(run.IsCompleted());
    run.Result();
    EXPECT_FALSE(Hunt<Systems::ScoringSystem>()->StealthBonusEnabled());
    Shoot(false);
}

TEST_F(HuntPhaseTest, AimingAtAWeakPointEasesIntoTheStealthMixAndBack) {
    // With so large a distance the weak point ahead counts as aimed at from the start, without any
    // turning of the view.
    configureSettings = [](Project::Settings::MinigameSettings& s) { s.distanceToShowWeakPoint = 1e6f; };
    RunUntil(MinigamePhase::Stealth, true);
    // The phase camera switches at once, while the sound and the vignette have only begun to ease.
    Frames(3);
    EXPECT_EQ(ActiveCamera(), MinigamePhase::Stealth);
    // After three frames only 0.05 s of the 0.5 s has passed, so the weight has dropped by about
    // 0.1. The upper bound shows that the easing has begun, the lower one that it did not jump.
    EXPECT_GT(Weight(Snapshot::Preparation), 0.85f);
    EXPECT_LT(Weight(Snapshot::Preparation), 1);
    // Three and twelve frames make 15, or 0.25 s. The tolerance of 1/30 is what one frame
    // contributes: 1/60 s out of 0.5 s.
    Frames(12);
    // 0.25 s of 0.5 s: half way (within a frame of the first pass).
    EXPECT_NEAR(Weight(Snapshot::Preparation), 0.5f, 1.0f / 30 + 1e-4f);
    EXPECT_NEAR(Weight(Snapshot::Stealth), 0.5f, 1.0f / 30 + 1e-4f);
    EXPECT_NEAR(Vignette(), 0.5f, 1.0f / 30 + 1e-4f);
    // Back in 0.25 s, counted from the weight last written (a frame or two of the record's lag).
    settings->distanceToShowWeakPoint = 0;
    // The way back takes 15 frames, so 20 leave five to spare. The distance was changed on the
    // live settings, which shows that the phase reads it while running.
    Frames(20);
    EXPECT_NEAR(Weight(Snapshot::Preparation), 1, 1e-5f);
    EXPECT_NEAR(Weight(Snapshot::Stealth), 0, 1e-5f);
    EXPECT_NEAR(Vignette(), 0, 1e-5f);
    // The camera goes back to Preparation although the hunt is still in its stealth phase: the
    // view follows the aiming, not the phase alone.
    EXPECT_EQ(ActiveCamera(), MinigamePhase::Preparation);
    hunt.Cancel();
    Frames(2);
}

TEST_F(HuntPhaseTest, ARespawnClickBeforeAShotRequestsTheRespawnAndFiresNothing) {
    equippedBuffs = {::RADAR};
    buffAmounts = {{::RADAR, 2}};
    // Both phases are in the list here, so that the test can show the respawn request skipping the
    // rush.
    RunUntil(MinigamePhase::Stealth);
    Frames(20);
    EXPECT_TRUE(Radar().CurrentlyVisible());
    Radar().respawnButton->Press();
    Frames(2);
    ASSERT_TRUE(run.IsCompleted()) << "the rush never runs";
    run.Result();
    EXPECT_EQ(HuntModel().RadarOutcome(), Model::RadarOutcome::Respawn);
    EXPECT_EQ(HuntModel().Phase(), MinigamePhase::Stealth);
    EXPECT_FALSE(Radar().CurrentlyVisible());
    // The phase has ended, so a held button finds nobody listening for it.
    Shoot(true);
    Frames(10);
    EXPECT_EQ(Weapon().shots, 0);
    Shoot(false);
}

TEST_F(HuntPhaseTest, AShotBeforeTheRespawnClickNeverRequestsOne) {
    equippedBuffs = {::RADAR};
    buffAmounts = {{::RADAR, 2}};
    RunUntil(MinigamePhase::Stealth, true);
    Frames(2);
    // The shot comes first and settles the outcome. The later press on the respawn button must
    // then leave it at None.
    Click();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(Weapon().shots, 1);
    EXPECT_FALSE(Radar().CurrentlyVisible());
    Radar().respawnButton->Press();
    EXPECT_EQ(HuntModel().RadarOutcome(), Model::RadarOutcome::None);
}

TEST_F(HuntPhaseTest, ACancelledHuntWhileWaitingForTheShotEndsTheStealthPhaseQuietly) {
    RunUntil(MinigamePhase::Stealth, true);
    Frames(3);
    hunt.Cancel();
    Frames(2);
    ASSERT_TRUE(run.IsCompleted());
    // Cancelling counts as a normal end: the run reports success, not cancellation or a fault. The
    // stealth bonus is still taken back on this path, as it is after a shot.
    EXPECT_EQ(run.Status(), Engine::TaskStatus::Succeeded);
    EXPECT_EQ(Weapon().shots, 0);
    EXPECT_FALSE(Hunt<Systems::ScoringSystem>()->StealthBonusEnabled());
}

TEST_F(HuntPhaseTest, AStealthPhaseFailingAtItsShotEndsItsSmoothTransition) {
    RunUntil(MinigamePhase::Stealth, true);
    Frames(2);
    AimAtSky();
    // Makes the weapon fail inside the shot, so the error rises through the stealth phase to the
    // run. The phase has to stop its transition on that path as well.
    Weapon().failShots = true;
    Click();
    Frames(1);
    ASSERT_TRUE(run.IsFaulted());
    Weapon().failShots = false;
    // The transition wrote the vignette every frame; ended, it leaves a value set after it alone.
    flow->Window->SetVignette(0.5f, 0);
    // A transition still running would overwrite the value within these frames.
    Frames(3);
    EXPECT_FLOAT_EQ(Vignette(), 0.5f);
}

TEST_F(HuntPhaseTest, TheRushSlowsDownFiresOnlyAfterItAndEndsAtTheEvacuatePress) {
    RunUntil(MinigamePhase::Stealth);
    EXPECT_FALSE(Action("Evacuate").enabled());
    MissTheStealthShot();
    ASSERT_EQ(HuntModel().Phase(), MinigamePhase::Rush);
    auto& model = HuntModel();
    for (const auto& prey : model.PreyControllers()) EXPECT_TRUE(prey->Model()->Channel()) << "channels assigned";
    EXPECT_TRUE(Action("Evacuate").enabled());
    EXPECT_EQ(weaponModel->CurrentPhase(), MinigamePhase::Rush);
    EXPECT_EQ(Location().CameraModel->Phase(), MinigamePhase::Rush);
    EXPECT_FLOAT_EQ(Weight(Snapshot::Rush), 1);
    EXPECT_FLOAT_EQ(Weight(Snapshot::Preparation), 0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f);
    for (const auto& hud : {0, 1, 2}) {
        // The cast is unchecked and relies on the fixture having given each prey a RecordingHud.
        auto& recording = static_cast<RecordingHud&>(*model.PreyControllers()[hud]->HudController());
        EXPECT_NE(std::find(recording.calls.begin(), recording.calls.end(), "regular"), recording.calls.end());
    }

    // Holding the action through the slow motion fires nothing; the time scale is 0.2 for 60 frames.
    const int before = Weapon().shots;
    Shoot(true);
    int slowFrames = 0;
    for (int i = 0; i < 70; ++i) {
        // Counted before the step, so each slow frame is counted once: 60 frames make the one
        // second of real time. The last ten passes of the loop run at normal speed.
        if (Engine::Time::timeScale() == 0.2f) ++slowFrames;
        Frames(1);
        // The scale is read again after the step, because the step may have ended the slow motion,
        // and from then on a shot is allowed. Comparing floats exactly works since 0.2 is
        // assigned, not computed.
        if (Engine::Time::timeScale() == 0.2f) {
            EXPECT_EQ(Weapon().shots, before);
        }
    }
    EXPECT_EQ(slowFrames, 60);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    Frames(40);
    EXPECT_GT(Weapon().shots, before) << "held after the slow motion";
    Shoot(false);
    Frames(1);
    EXPECT_FALSE(Hunt<Systems::IShootingSystem>()->IsFireOn());

    // The phase changes to End in the frame of the press, while the run itself completes one frame
    // later.
    Evacuate(true);
    Frames(1);
    EXPECT_EQ(model.Phase(), MinigamePhase::End);
    EXPECT_FALSE(Action("Evacuate").enabled());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    Frames(1);
    ASSERT_TRUE(run.IsCompleted());
    run.Result();
    Evacuate(false);
}

TEST_F(HuntPhaseTest, TheLastKillEndsTheRushAndItsEvacuateWaitWithIt) {
    RunUntil(MinigamePhase::Stealth);
    Engine::InputAction& evacuate = Action("Evacuate");
    // The number of listeners during stealth is the baseline. Others may be subscribed to the
    // action, so the test compares with this count instead of zero.
    const std::size_t listening = evacuate.performed.Count();
    MissTheStealthShot();
    ASSERT_EQ(HuntModel().Phase(), MinigamePhase::Rush);
    Frames(70); // past the slow motion
    EXPECT_GT(evacuate.performed.Count(), listening) << "the rush waits for the evacuate action";
    for (const auto& prey : HuntModel().PreyControllers()) prey->Model()->TakeDamage(1e6f);
    // The end of the rush may take a few frames to follow the kills; two seconds is the limit.
    for (int i = 0; i < 120 && !run.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(run.IsCompleted());
    run.Result();
    EXPECT_EQ(HuntModel().Phase(), MinigamePhase::End);
    // The hunt's token is never cancelled here: the wait still ends with the phase.
    EXPECT_EQ(evacuate.performed.Count(), listening);
}

TEST_F(HuntPhaseTest, TheIntroStaggersTheChargesAndADeadPreyNeverStarts) {
    RunUntil(MinigamePhase::Stealth);
    MissTheStealthShot();
    ASSERT_EQ(HuntModel().Phase(), MinigamePhase::Rush);
    const auto& preys = HuntModel().PreyControllers();
    // The test picks prey by index, so it first makes sure that the stealth shot killed none of
    // them.
    for (const auto& prey : preys) ASSERT_FALSE(prey->Model()->IsDead());
    // This is scaled game time, the clock the intro delays run on.
    const float start = Engine::Time::time();
    EXPECT_TRUE(Has(preys[0]->Model()->State(), Model::PreyState::Rush)) << "the first living prey at once";
    // Killed while its delay is still pending, so the intro has to check for life when the delay
    // ends, not just when it is set up.
    preys[2]->Model()->TakeDamage(1e6f);
    float second = -1;
    // The loop counts real frames, which is why its limit is generous. The longest delay of 2 s
    // takes 60 slow frames for the first 0.2 s and 108 normal ones for the other 1.8 s.
    for (int i = 0; i < 60 * 15 && second < 0; ++i) {
        Frames(1);
        if (Has(preys[1]->Model()->State(), Model::PreyState::Rush)) second = Engine::Time::time() - start;
    }
    ASSERT_GE(second, 0);
    // The extra frame allows for the state being looked at after a step, up to one frame after the
    // charge began.
    EXPECT_LT(second, 2.0f + 1.0f / 60);
    Frames(60 * 12);
    EXPECT_FALSE(Has(preys[2]->Model()->State(), Model::PreyState::Rush)) << "dead before its delay";
    hunt.Cancel();
    Frames(2);
}

TEST_F(HuntPhaseTest, AboutThreeInFiveChargingPreyScream) {
    Start();
    // 2,000 standing prey (inactive objects: only the intro touches them) and one seed.
    Hunt<Systems::HuntRandom>()->Reseed(7);
    // Points at one record inside the content while sharing ownership of the whole, so the record
    // lives as long as any prey uses it. An unknown key throws.
    std::shared_ptr<const Content::Model::Animals::PreyContentModel> record(content, &content->prey.at("p1"));
    auto blackboard = std::make_shared<Model::PreyBlackboard>();
    MiniGame::RushPhase::PreyList preys;
    for (int i = 0; i < 2000; ++i) {
        auto object = Engine::SceneObject::Create("Standing");
        object->SetActive(false);
        auto prey = object->AddComponent<Controllers::PreyController>();
        // Static prey need no channel, so the intro can start them without any assignment.
        prey->locomotionType = Model::LocomotionType::Static;
        prey->SetModel(std::make_shared<Model::PreyModel>(i + 1, record, 100.0f, 10, 1, false, blackboard));
        preys.push_back(prey);
    }
    // The phase is built directly and only its intro is run: no slow motion, no shooting and no
    // channel refresh. Three seconds therefore cover all delays, which stay within 2 s.
    MiniGame::RushPhase rush(parent, settings, std::make_shared<const MiniGame::RushPhase::PreyList>(preys));
    Engine::Task<> intro = rush.RushIntro();
    for (int i = 0; i < 60 * 3 && !intro.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(intro.IsCompleted());
    intro.Result();
    int started = 0, screams = 0;
    for (const auto& prey : preys) {
        // Each check adds 0 or 1. A screaming prey carries both flags, so it is counted in both
        // sums.
        started += Has(prey->Model()->State(), Model::PreyState::Rush);
        screams += Has(prey->Model()->State(), Model::PreyState::Scream);
    }
    EXPECT_EQ(started, 2000);
    // The tolerance allows 1,140 to 1,260 screams around the expected 1,200. The fixed seed makes
    // the result repeatable.
    EXPECT_NEAR(screams / 2000.0, 0.6, 0.03);
}

TEST_F(HuntPhaseTest, ARushFailingAfterItsLoopsStartedEndsThemAndDisablesEvacuation) {
    RunUntil(MinigamePhase::Stealth);
    MissTheStealthShot();
    ASSERT_EQ(HuntModel().Phase(), MinigamePhase::Rush);
    // The barrier's end condition is set up after the slow motion: without a barrier model it throws.
    HuntModel().SetBarrierModel(nullptr);
    // The slow motion takes 60 of these 120 frames, and the failure follows it.
    for (int i = 0; i < 120 && !run.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_FALSE(Action("Evacuate").enabled());
    const int shots = Weapon().shots;
    Shoot(true);
    Frames(60);
    Shoot(false);
    Frames(1);
    EXPECT_EQ(Weapon().shots, shots) << "the shooting flow ended with the phase";
    auto channels = Hunt<Systems::ChannelSystem>();
    // This count is renewed only by an assignment, so it serves as a probe: if it does not move
    // after a kill, no assignment has run.
    const int living = channels->NumOfNotDeadPreys();
    HuntModel().PreyControllers()[0]->Model()->TakeDamage(1e6f);
    // At normal speed 150 frames are 2.5 s, enough for two refreshes if the loop were still alive.
    Frames(150);
    EXPECT_EQ(channels->NumOfNotDeadPreys(), living) << "the channel refresh ended with the phase";
}

TEST_F(HuntPhaseTest, TheRushReassignsTheChannelsEverySecondOfGameTimeAlsoThroughTheSlowMotion) {
    RunUntil(MinigamePhase::Stealth);
    MissTheStealthShot();
    ASSERT_EQ(HuntModel().Phase(), MinigamePhase::Rush);
    // The phase assigned the channels in this frame. A later assignment shows in the count of living
    // prey it keeps: a prey is killed, and the count follows at the next assignment.
    auto channels = Hunt<Systems::ChannelSystem>();
    const auto& preys = HuntModel().PreyControllers();
    ASSERT_EQ(channels->NumOfNotDeadPreys(), 3);
    const float gameStart = Engine::Time::time();
    const float realStart = Engine::Time::unscaledTime();
    std::vector<std::pair<float, float>> refreshes; // game and real seconds since the start
    // Two of the three prey are killed. The third has to live, since the last kill would end the
    // rush.
    for (std::size_t killed = 0; killed < 2; ++killed) {
        preys[killed]->Model()->TakeDamage(1e6f);
        const int before = channels->NumOfNotDeadPreys();
        // The wait is limited to 3 s of real time, more than the 1.8 s the slowest refresh needs.
        for (int i = 0; i < 60 * 3 && channels->NumOfNotDeadPreys() == before; ++i) Frames(1);
        ASSERT_EQ(channels->NumOfNotDeadPreys(), before - 1);
        refreshes.emplace_back(Engine::Time::time() - gameStart, Engine::Time::unscaledTime() - realStart);
    }
    const float frame = 1.0f / 60 + 1e-4f;
    // The first comes a second of game time later: 0.2 s of it in the second of slow motion.
    EXPECT_NEAR(refreshes[0].first, 1, frame);
    // Sixty slow frames give 0.2 s of game time, and the remaining 0.8 s runs at normal speed: 1 +
    // 0.8 = 1.8 s of real time.
    EXPECT_NEAR(refreshes[0].second, 1.8f, 2 * frame);
    // The second prey dies right after the first refresh, so the count shows the very next one, a
    // second later.
    EXPECT_NEAR(refreshes[1].first - refreshes[0].first, 1, frame);
    hunt.Cancel();
    Frames(2);
}

// Slow-motion lengths that no wait holds: none or a negative one waits nothing, one past the range
// waits as long as a wait can.
class RushSlowMotionTest : public HuntPhaseTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(RushSlowMotionTest, ALengthOutsideTheWaitsRangeIsCutToIt) {
    const auto [length, scaleAfter] = GetParam();
    // The length is copied into the function because it is applied later, when RunUntil starts the
    // hunt.
    configureSettings = [length](Project::Settings::MinigameSettings& s) { s.slomoDuration = length; };
    RunUntil(MinigamePhase::Stealth);
    MissTheStealthShot();
    ASSERT_EQ(HuntModel().Phase(), MinigamePhase::Rush);
    Frames(3);
    // Three frames tell the cases apart: a wait of nothing is already over and the scale is 1
    // again, while the longest wait still holds it at 0.2.
    EXPECT_EQ(Engine::Time::timeScale(), scaleAfter);
    hunt.Cancel();
    Frames(2);
    // The time scale is global, so it is set back by hand and the case that leaves the slow motion
    // running cannot slow down a later test.
    Engine::Time::SetTimeScale(1);
}

// NaN needs a case of its own because every ordered comparison with it is false, so a check for
// lengths below zero would let it through.
INSTANTIATE_TEST_SUITE_P(Lengths, RushSlowMotionTest,
                         ::testing::Values(std::pair{std::numeric_limits<float>::quiet_NaN(), 1.0f},
                                           std::pair{-1.0f, 1.0f}, std::pair{1e30f, 0.2f}));

TEST_F(HuntPhaseTest, APreyLeftWithoutAChannelStandsAndAStaticPreyRushesInPlace) {
    // These two join the standard three, which makes five prey. With p1 static, four moving ones
    // compete for three spots.
    replyPrey.push_back({"p2", 4, 100, 80});
    replyPrey.push_back({"p3", 5, 100, 80});
    pathCount = 5;
    staticSpecies = {"p1"};
    RunUntil(MinigamePhase::Stealth);
    const auto& preys = HuntModel().PreyControllers();
    ASSERT_EQ(preys[0]->LocomotionType(), Model::LocomotionType::Static);
    MissTheStealthShot();
    ASSERT_EQ(HuntModel().Phase(), MinigamePhase::Rush);
    // Taken at the start of the rush, to be compared after the charges have begun.
    const Engine::Vector3 staticAt = preys[0]->Position();
    // Every intro delay passes within 2 s of game time.
    Frames(60 * 3);
    // The 180 frames just stepped hold about 2.2 s of game time: 0.2 s from 60 slow frames and 2 s
    // from the other 120. So each prey's delay is over by now.
    int withoutChannel = 0;
    Engine::Ref<Controllers::PreyController> standing;
    // Starts at 1 to leave out the static prey, which holds no channel by rule and would distort
    // the count.
    for (std::size_t i = 1; i < preys.size(); ++i) {
        const auto& model = preys[i]->Model();
        EXPECT_TRUE(Has(model->State(), Model::PreyState::Rush));
        if (!model->Channel()) {
            ++withoutChannel;
            standing = preys[i];
        }
    }
    EXPECT_EQ(withoutChannel, 1) << "three spots for four moving prey (the static one takes none)";
    EXPECT_TRUE(Has(preys[0]->Model()->State(), Model::PreyState::Rush));
    EXPECT_FALSE(preys[0]->Model()->Channel());
    EXPECT_LT(Engine::Vector3::Distance(preys[0]->Position(), staticAt), 1e-3f) << "a static prey rushes in place";
    // A fatal check, because the next line reads through the reference.
    ASSERT_TRUE(standing);
    const Engine::Vector3 standingAt = standing->Position();
    Frames(60);
    // The limit is looser than for the static prey but far below what a charging prey would cover
    // in a second.
    EXPECT_LT(Engine::Vector3::Distance(standing->Position(), standingAt), 0.05f) << "it waits for a spot";
    hunt.Cancel();
    Frames(2);
}

} // namespace
} // namespace Tarsk::Minigame::Testing

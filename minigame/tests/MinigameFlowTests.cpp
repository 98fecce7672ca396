// The minigame flow on the standard hunt: opening, the run's order, prey creation, the aiming record and
// its loops, the buffs, and the closing.
#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/context/ContextWrapper.h"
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

// A phase whose body the test gives.
class ProbePhase : public MiniGame::IMinigamePhase {
public:
    // Optional: without a body the phase returns a completed task and the flow goes straight on.
    std::function<Engine::Task<>(Engine::CancellationToken, MinigameFlow&, std::shared_ptr<Model::MinigameModel>)> body;
    int runs = 0;
    Engine::Task<> Run(Engine::CancellationToken token, MinigameFlow& flow, std::shared_ptr<Model::MinigameModel> model) override {
        ++runs;
        if (body) return body(token, flow, std::move(model));
        return {};
    }
};

// The wrapped context, noting every type asked of it.
class RecordingContext : public ContextWrapper {
public:
    using ContextWrapper::ContextWrapper;
    using IContext::Get;
    // Notes the type before passing the call on, so a look-up that finds nothing is recorded too.
    // Declaring this override hides the base's other Get overloads, which the using line above
    // brings back.
    std::shared_ptr<Systems::ISystem> Get(std::type_index type) const override {
        asked.push_back(type);
        return ContextWrapper::Get(type);
    }
    // Mutable because Get() is const but has to write the record.
    mutable std::vector<std::type_index> asked;
};

// Runs a flow of its own on the launched hunt's model, with the probe as the only phase. This lets
// a test stop between the preparation and the closing steps for as long as it needs.
class MinigameFlowTest : public StandardHuntTest {
protected:
    std::shared_ptr<ProbePhase> probe = std::make_shared<ProbePhase>();
    std::shared_ptr<MinigameFlow> flow;
    // Released by the test to end the probe phase.
    Engine::TaskCompletionSource<> release;

    // A launched hunt whose phases are the probe alone; Init awaited.
    void Launch() {
        // Hooks such as configureSettings, configureContent, equippedBuffs and replyPrey are set
        // before this call, since they shape the hunt that is launched here.
        Start();
        auto launched = LaunchAndInit();
        // Shares the model with the flow that LaunchAndInit() returned but has its own phase list,
        // so the real phases never run in these tests.
        flow = std::make_shared<MinigameFlow>(launched->Model, MinigameFlow::PhaseList{probe}, parent);
        Engine::Task<> init = flow->Init();
        Await(init);
        init.Result();
    }
    // Runs the flow until the probe phase is reached (it then waits for `release`).
    Engine::Task<> RunToProbe(Engine::CancellationToken token = {}) {
        // The body captures this local by reference, so it is cleared again before the method
        // returns; a later run of the probe would otherwise write to a dead variable. The task
        // already handed out belongs to `release` and is not affected.
        bool reached = false;
        probe->body = [this, &reached](Engine::CancellationToken, MinigameFlow&, std::shared_ptr<Model::MinigameModel>) {
            reached = true;
            return release.Task();
        };
        Engine::Task<> run = flow->Run(token);
        // Gives up after 600 frames, or as soon as the run completes, so that an early failure
        // does not cost the full wait.
        for (int i = 0; i < 600 && !reached && !run.IsCompleted(); ++i) Frames(1);
        // Not an ASSERT, because the fatal GoogleTest macros can only be used in functions that
        // return void.
        EXPECT_TRUE(reached);
        probe->body = nullptr;
        return run;
    }
    Controllers::PlayerController& Rig() const { return *Location().PlayerController; }
    static float Yaw(const Engine::Quaternion& q) {
        float y = q.eulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(MinigameFlowTest, InitOpensTheHuntWindowWithTheModel) {
    Launch();
    ASSERT_TRUE(flow->Window);
    EXPECT_EQ(flow->Window->Model(), flow->Model);
}

TEST_F(MinigameFlowTest, InitTakesItsSixSystemsInOrderBeforeOpeningTheWindow) {
    Start();
    auto launched = LaunchAndInit();
    // Only the new flow receives the recording wrapper, and only after the launch, so look-ups
    // made by the launch itself do not end up in the list.
    auto recording = std::make_shared<RecordingContext>(parent);
    flow = std::make_shared<MinigameFlow>(launched->Model, MinigameFlow::PhaseList{probe}, recording);
    Engine::Task<> init = flow->Init();
    Await(init);
    init.Result();
    // The six entries from PathSystem to PlayerController come first and the window system last,
    // since it is needed only for opening the window.
    const std::vector<std::type_index> expected = {
        typeid(Systems::PathSystem),          typeid(Systems::InputSystem),
        typeid(Systems::IShootingSystem),     typeid(Systems::IAudioSystem),
        typeid(Systems::IMinigamePreySystem), typeid(Controllers::PlayerController),
        typeid(Systems::IWindowSystem)};
    EXPECT_EQ(recording->asked, expected);
    ASSERT_TRUE(flow->Window);
    EXPECT_EQ(flow->Window->Model(), flow->Model);
}

TEST_F(MinigameFlowTest, RunPreparesTheHuntBeforeThePhasesAndEndsTheLoopsAfterThem) {
    Launch();
    // Turned away on purpose, so that the check for yaw 0 below shows that the run turned the rig
    // back.
    Rig().SetLocalRotation(Engine::Quaternion::Euler(0, 40, 0));
    const float started = Engine::Time::time();
    Engine::Task<> run = RunToProbe();
    const auto& model = *flow->Model;

    EXPECT_TRUE(Action("AimOrShoot").enabled());
    EXPECT_EQ(model.Phase(), MinigamePhase::Preparation);
    EXPECT_EQ(Hunt<Systems::ScoringSystem>()->Model(), flow->Model->ScoringModel());
    EXPECT_TRUE(Hunt<Systems::InputSystem>()->IsAiming());
    EXPECT_NEAR(Yaw(Rig().LocalRotation()), 0, 1e-3) << "the rig turned to the identity";
    // 0.7 s of turning, then two gaps of five frames between the three prey.
    EXPECT_GE(Engine::Time::time() - started, 0.7f + 10.0f / 60 - 1e-4f);
    EXPECT_EQ(std::count(sounds->begin(), sounds->end(), "hunt"), 1);
    EXPECT_FLOAT_EQ(audio->Weights()[static_cast<int>(Snapshot::Preparation)], 1);
    EXPECT_FLOAT_EQ(audio->Weights()[static_cast<int>(Snapshot::Stealth)], 0);

    // Prey: renamed with their instance id, set up on their own path, patrolling.
    ASSERT_EQ(model.PreyControllers().size(), 3u);
    ASSERT_EQ(model.Paths().size(), 3u);
    std::vector<const Model::PathModel*> taken;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& prey = model.PreyControllers()[i];
        EXPECT_EQ(prey->Model(), model.Preys()[i]);
        const std::string& name = prey->sceneObject()->name();
        const std::string id = std::to_string(prey->sceneObject()->GetInstanceID());
        EXPECT_EQ(name.substr(name.size() - id.size()), id);
        // The state is a set of flags, so Patrol is tested as a bit; other bits may be set beside
        // it.
        EXPECT_TRUE((static_cast<int>(prey->Model()->State()) & static_cast<int>(Model::PreyState::Patrol)) != 0);
        ASSERT_TRUE(prey->Model()->Path());
        EXPECT_TRUE(prey->Model()->Path()->IsOccupied());
        taken.push_back(prey->Model()->Path().get());
    }
    // std::unique finds only neighbouring duplicates, so the pointers are sorted first. If it
    // returns the end, nothing was removed and all three paths differ.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end()) << "three different paths";

    // Moves the multiplier away from 1, so that the check after the run can tell a reset from a
    // value that never changed.
    Hunt<Systems::InputSystem>()->UpdateAimAssist(0.25f);
    release.SetResult();
    Frames(2);
    ASSERT_TRUE(run.IsCompleted());
    run.Result();
    EXPECT_EQ(Hunt<Systems::InputSystem>()->AimAssistMultiplier, 1) << "the loops reset the aim assist as they end";
    EXPECT_EQ(probe->runs, 1);
}

TEST_F(MinigameFlowTest, AModelWithoutBarrierControllerFailsRunAtOnce) {
    // Has to be set before Start(), which builds the location.
    withBarrier = false;
    Start();
    auto launched = LaunchAndInit();
    Engine::Task<> run = launched->Run({});
    // No frame is stepped in between: the missing barrier must be noticed before the run first
    // waits.
    ASSERT_TRUE(run.IsFaulted());
    try {
        run.Result();
        FAIL();
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "MinigameFlow.Run: the location has no barrier");
    }
}

TEST_F(MinigameFlowTest, APreyWithoutFreePathSharesTheFirstSuitingPathAndOneWithNoneStands) {
    // Together with the standard three this makes five prey. The fourth finds its suiting paths
    // taken, and the fifth is of a kind that no path accepts.
    replyPrey.push_back({"p2", 4, 100, 80});
    replyPrey.push_back({"p4", 5, 100, 80});
    configureContent = [](Content::Model::ContentModel& c) {
        for (auto& [id, path] : *c.paths) path.tags = PreyTags::ANIMAL;
        // A kind no path takes, on the first species' body.
        auto flyer = c.prey.at("p1");
        flyer.id = "p4";
        flyer.tags = PreyTags::FLYING;
        c.prey["p4"] = flyer;
    };
    Launch();
    // Opened before the run starts, because the warning is written while the prey are created.
    Engine::ScopedLogCapture log;
    Engine::Task<> run = RunToProbe();
    const auto& model = *flow->Model;
    ASSERT_EQ(model.PreyControllers().size(), 5u);
    const auto& paths = Hunt<Systems::PathSystem>()->Paths();
    // Sharing applies to the path itself. The model still gets a separate path object for the
    // fourth prey, so the list has 4 entries and entry 3 is not entry 0.
    EXPECT_EQ(model.Preys()[3]->Path(), paths.front()) << "the first path that suits, although taken";
    EXPECT_EQ(model.Paths().size(), 4u) << "a path object of its own for the fourth, none for the fifth";
    EXPECT_NE(model.Paths()[3], model.Paths()[0]);
    EXPECT_FALSE(model.Preys()[4]->Path());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "MinigameFlow.CreatePrey: no path for prey 5"));
    release.SetResult();
    Frames(2);
}

TEST_F(MinigameFlowTest, PrecisionScalesEveryWeakPointAndAnUnknownBuffOnlyWarns) {
    // The unknown value stands first, which also shows that it does not keep the buffs after it
    // from being applied: the weak points still grow from 0.3 to 0.3 * 1.5 = 0.45.
    equippedBuffs = {static_cast<::Buff>(7), ::PRECISION, ::RADAR};
    Launch();
    Engine::ScopedLogCapture log;
    Engine::Task<> run = RunToProbe();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "buff 7 is assigned but not implemented, have a look here!"));
    for (const auto& prey : flow->Model->PreyControllers())
        EXPECT_FLOAT_EQ(prey->GetFirstWeakpoint()->radius, 0.3f * 1.5f);
    release.SetResult();
    Frames(2);
}

// At 0.5 rad/s a frame of 1/60 s allows about 0.0083 rad, roughly half a degree. The large weak
// point distance makes sure that there is an active prey to turn towards.
TEST_F(MinigameFlowTest, TheIdleAimTurnsTheRigTowardsTheActivePreyByAtMostItsSpeed) {
    equippedBuffs = {::PRECISION};
    configureSettings = [](Project::Settings::MinigameSettings& s) {
        s.idleSpeed = 0.5f;
        s.distanceToShowWeakPoint = 1000;
    };
    Launch();
    Engine::Task<> run = RunToProbe();
    const auto& active = flow->Model->CurrentFrameAimingInfo().activePrey;
    ASSERT_TRUE(active);
    // Each frame the rig's forward turns by at most 0.5 rad/s, in its own plane with the target: no roll.
    Engine::Vector3 before = Rig().transform()->forward();
    Frames(1);
    Engine::Vector3 after = Rig().transform()->forward();
    // Vector3::Angle gives degrees, while idleSpeed is in radians per second.
    const float turned = Engine::Vector3::Angle(before, after) * Engine::Mathf::Deg2Rad;
    EXPECT_GT(turned, 0);
    EXPECT_LE(turned, 0.5f / 60 + 1e-4f);
    // A rig without roll keeps its right-hand axis level, so that axis has no vertical part.
    EXPECT_NEAR((Rig().transform()->rotation() * Engine::Vector3::right()).y, 0, 1e-4) << "no roll";
    release.SetResult();
    Frames(2);
}

TEST_F(MinigameFlowTest, TheAimingRecordPicksTheNearestCandidateAndDrivesAimAssistAndRadar) {
    equippedBuffs = {::RADAR};
    configureSettings = [](Project::Settings::MinigameSettings& s) { s.distanceToShowWeakPoint = 1000; };
    Launch();
    Engine::Task<> run = RunToProbe();
    auto& model = *flow->Model;
    auto& input = *Hunt<Systems::InputSystem>();
    const auto& preys = model.PreyControllers();
    // Two prey at one distance in front, the first created wins; the third has no weak points.
    auto place = [](const Engine::Ref<Controllers::PreyController>& prey, Engine::Vector3 at) {
        prey->Model()->SetState(Model::PreyState::Idle);
        prey->Model()->SetPathingType(Model::PathingType::None);
        prey->transform()->SetPosition(at);
        prey->transform()->SetRotation(Engine::Quaternion::identity());
    };
    // Kept so that the third prey gets its weak points back before the run is allowed to finish.
    auto keep = preys[2]->weakPoints;
    preys[2]->weakPoints.clear();
    auto placeAll = [&] {
        // The first two lie at mirrored places, so neither is nearer, and the tie goes to the one
        // created first. The third is nearer than both but has no weak points, so it must not be
        // chosen.
        place(preys[0], {-2, 0, 10});
        place(preys[1], {2, 0, 10});
        place(preys[2], {0, 0, 6});
    };
    placeAll();
    Frames(1);
    // Placed again, so that the frame whose record is read starts from exactly these positions.
    placeAll();
    Frames(1);
    EXPECT_EQ(model.CurrentFrameAimingInfo().activePrey, preys[0]);
    EXPECT_TRUE(model.CurrentFrameAimingInfo().isCloseEnoughToShowWeakPoint);
    EXPECT_FLOAT_EQ(input.AimAssistMultiplier, 1) << "the weapon's multiplier (1)";
    // The radar marks only in the stealth phase.
    EXPECT_FALSE(flow->RadarController->LastInspectedPrey());
    // Changed by hand, since the probe takes the place of the phases and the hunt is still in
    // preparation.
    model.SetState(MinigamePhase::Stealth);
    flow->RadarController->SetVisible(true);
    Frames(1);
    EXPECT_EQ(flow->RadarController->LastInspectedPrey(), preys[0]);

    // Nothing close: no active prey, the aim assist reset, the radar keeps its prey.
    configureSettings = nullptr;
    // Changed on the live settings object while the hunt runs; the aiming loop has to pick it up
    // on the next frame. At distance 0 no prey is close enough any more.
    settings->distanceToShowWeakPoint = 0;
    // Set to 0.25 first, so that the 1 read after the frame is a real reset.
    input.UpdateAimAssist(0.25f);
    Frames(1);
    EXPECT_FALSE(model.CurrentFrameAimingInfo().activePrey);
    EXPECT_FLOAT_EQ(input.AimAssistMultiplier, 1);
    EXPECT_EQ(flow->RadarController->LastInspectedPrey(), preys[0]);
    preys[2]->weakPoints = keep;
    release.SetResult();
    Frames(2);
}

// End after a plain run: with `speedup` only the camera goes back.
class MinigameFlowEndTest : public MinigameFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MinigameFlowEndTest, EndLowersTheWeaponWaitsAndTurnsBackUnlessSpedUp) {
    const bool speedup = GetParam();
    Launch();
    Engine::Task<> run = RunToProbe();
    release.SetResult();
    Frames(2);
    run.Result();
    // Puts the camera into another phase, so that the return to Preparation checked at the end is
    // a visible change.
    Location().CameraModel->Update(4, MinigamePhase::Rush);
    Rig().SetLocalRotation(Engine::Quaternion::Euler(0, 30, 0));
    const float started = Engine::Time::time();
    Engine::Task<> end = flow->End(speedup);
    if (speedup) {
        // Completed without a single frame, so the short form has no waits. The aiming, the action
        // and the rig's yaw of 30 are left as they were.
        EXPECT_TRUE(end.IsCompleted());
        EXPECT_TRUE(Action("AimOrShoot").enabled());
        EXPECT_TRUE(Hunt<Systems::InputSystem>()->IsAiming());
        EXPECT_NEAR(Yaw(Rig().LocalRotation()), 30, 1e-3);
    } else {
        // Checked before any frame is stepped: the action goes off at the start of the closing,
        // not after its waits.
        EXPECT_FALSE(Action("AimOrShoot").enabled());
        Await(end, 1200);
        // The weapon's idle state, 1 s, the turn of 1 s, 1 s.
        EXPECT_GE(Engine::Time::time() - started, 3.0f - 1e-3f);
        EXPECT_FALSE(Hunt<Systems::InputSystem>()->IsAiming());
        EXPECT_NEAR(Yaw(Rig().LocalRotation()), 0, 1e-3);
    }
    end.Result();
    EXPECT_EQ(Location().CameraModel->Phase(), MinigamePhase::Preparation);
    EXPECT_EQ(Location().CameraModel->CullingMask(), settings->preparation.camera.cullingMask);
    flow->Model->Destroy();
}

// Bool() runs the test twice, with speedup false and true, so both branches above are covered.
INSTANTIATE_TEST_SUITE_P(Speedup, MinigameFlowEndTest, ::testing::Bool());

} // namespace
} // namespace Tarsk::Minigame::Testing

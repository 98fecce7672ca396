// Whole hunts played by a scripted player through the real input path, their outcomes, and their
// replay from a seed and an input trace. First the scripted player itself on the look, button and
// radar paths.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "game/ui/TarskButton.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/RadarController.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/PlayerController.h"
#include "minigame/prey/BarrierInfoElement.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/tests/support/BarrierTriggers.h"
#include "minigame/tests/support/HuntDigest.h"
#include "minigame/tests/support/LocationFixture.h"
#include "minigame/tests/support/PreyFixture.h"
#include "minigame/tests/support/ScriptedPlayer.h"
#include "minigame/tests/support/StandardHunt.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::InputActionPhase;
using Engine::Vector2;
using Engine::Vector3;

// The look, shoot and evacuate actions on the virtual device, a rig at the origin facing +z with the
// hunt's limits (pitch ±30°, yaw ±90°) carrying the camera, and the radar's respawn button.
class ScriptedPlayerTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<GroundContext> context;
    std::shared_ptr<Systems::InputSystem> input;
    Engine::Ref<Controllers::PlayerController> rig;
    Engine::Ref<Engine::InputActionAsset> asset;
    Engine::Ref<Controllers::RadarController> radar;
    std::unique_ptr<ScriptedPlayer> player;

    Engine::InputAction* Action(const char* name) { return asset->FindAction(std::string("Hunt/") + name); }

    // Each test calls this itself. The virtual device comes first because the bindings below name
    // its controls, and the player last because it works on the finished context.
    void Start() {
        Utils::KTVRVirtualDevice::Initialize();
        Engine::Screen::SetResolution(1920, 1080);
        asset = Engine::Object::Create<Engine::InputActionAsset>();
        auto action = [](const char* name, Engine::InputActionType type, const char* binding) {
            Engine::InputActionDefinition d;
            d.name = name;
            d.type = type;
            d.bindings = {binding};
            return d;
        };
        asset->maps.push_back(Engine::InputActionMap{
            "Hunt",
            {action("Look", Engine::InputActionType::Value, "<KTVRVirtualDevice>/look"),
             action("Shoot", Engine::InputActionType::Button, "<KTVRVirtualDevice>/shoot"),
             action("Evacuate", Engine::InputActionType::Button, "<KTVRVirtualDevice>/evacuate")}});
        Project::Settings::InputSettings inputSettings;
        inputSettings.lookAroundAction = {asset, "Hunt/Look"};
        inputSettings.aimOrShootAction = {asset, "Hunt/Shoot"};
        inputSettings.evacuateAction = {asset, "Hunt/Evacuate"};
        auto minigame = Engine::Object::Create<Project::Settings::MinigameSettings>();
        minigame->input = inputSettings;

        rig = Engine::SceneObject::Create("Rig")->AddComponent<Controllers::PlayerController>();
        // First pitch, then yaw, in degrees. The last part of the look test relies on the yaw
        // limit.
        rig->angleX = {-30, 30};
        rig->angleY = {-90, 90};
        auto cameraObject = Engine::SceneObject::Create("Camera", rig->transform());
        // The camera sits 1.6 above the rig's pivot, so pitching the rig also shifts the camera:
        // at 10° by about 1.6 × sin 10° = 0.28 units. This is why one look value may not be quite
        // enough in the aiming test.
        cameraObject->transform()->SetLocalPosition(Vector3(0, 1.6f, 0));
        auto camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetFocalLength(30);
        auto cameraController = cameraObject->AddComponent<Controllers::LocationCameraController>();
        cameraController->camera = camera;
        cameraController->cachedPlacement = cameraObject->transform();

        radar = Engine::SceneObject::CreateUI("Radar")->AddComponent<Controllers::RadarController>();
        radar->respawnButton = Engine::SceneObject::CreateUI("Respawn", radar->transform())->AddComponent<Views::TarskButton>();

        context = std::make_shared<GroundContext>();
        // Captures locals of Start by reference, so it must have run before Start returns. It also
        // sets `input`, which is used a few steps further down.
        context->addSystems = [&](GroundContext& c) {
            c.Add<Systems::ISettingsSystem>(std::make_shared<FakeSettingsSystem>(Model::ControllerType::Joypad));
            auto location = c.Add<Systems::LocationSystem>(std::make_shared<Systems::LocationSystem>(minigame));
            location->CameraController = cameraController;
            c.Add<Controllers::PlayerController>(rig.Lock());
            input = c.Add<Systems::InputSystem>(std::make_shared<Systems::InputSystem>(inputSettings));
        };
        context->Create(nullptr);
        Engine::Task<> init = context->Init();
        Await(init);
        init.Result();
        context->Resume();
        Engine::SceneObject::Create("Stepper")->AddComponent<ContextStepper>()->context = context;
        Action("Shoot")->Enable();
        Action("Evacuate")->Enable();
        input->StartAiming();
        player = std::make_unique<ScriptedPlayer>(context);
    }
};

// AimAt returns true when the view is already on the point; otherwise it prepares a look value
// that the next Step writes. The value lasts for that one step, so a Step without a new AimAt
// leaves the rig still.
TEST_F(ScriptedPlayerTest, OneLookValuePutsTheViewOnAPointAndTheNextFrameWritesNone) {
    Start();
    const Vector3 targets[] = {{5, 1, 25}, {-8, 0.5f, 30}, {0, 3, 12}, {3, 0.2f, 8}};
    for (const Vector3& target : targets) {
        SCOPED_TRACE(testing::Message() << target.x << ", " << target.y << ", " << target.z);
        EXPECT_FALSE(player->AimAt(target));
        player->Step();
        // Off the pivot the camera moves as the rig turns: a second, small correction gets there.
        if (!player->AimAt(target)) player->Step();
        // Measured after at most two steps, the first turn and one correction.
        EXPECT_LT(player->DistanceFromView(target), 0.05f);
        Engine::Quaternion before = rig->LocalRotation();
        player->Step();
        EXPECT_EQ(player->Trace().back().look, Vector2());
        Engine::Quaternion after = rig->LocalRotation();
        // Compares the bytes, so even a change in the last bit of the rotation counts as movement.
        // A tolerance would let a small drift through, and drift would spoil replays.
        EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
    }
    // The rig's limits hold: a point far to the side turns the view to 90° only.
    player->AimAt(Vector3(30, 0, -1));
    player->Step();
    // Seen from the origin the point lies about 92° round from +z, so 90° comes from the limit and
    // not from the point's own direction.
    EXPECT_NEAR(rig->LocalRotation().eulerAngles().y, 90, 1e-2);
}

TEST_F(ScriptedPlayerTest, ButtonsGoThroughTheVirtualDeviceAndTheRespawnClickThroughTheRadar) {
    Start();
    int shootStarts = 0;
    int evacuations = 0;
    Action("Shoot")->started.Add([&](const Engine::InputAction::CallbackContext&) { ++shootStarts; });
    Action("Evacuate")->performed.Add([&](const Engine::InputAction::CallbackContext&) { ++evacuations; });
    Engine::CancellationTokenSource cts;
    // Started before any input and with a token that is never cancelled, so only the click can
    // complete it. The check before ClickRespawn shows that shooting and evacuating do not.
    Engine::Task<> click = radar->ClickedRespawnAsync(cts.Token());

    player->HoldShoot(true);
    player->Step();
    EXPECT_EQ(shootStarts, 1);
    EXPECT_EQ(Action("Shoot")->phase(), InputActionPhase::Performed);
    player->Step(); // still held: no second press
    EXPECT_EQ(shootStarts, 1);
    EXPECT_EQ(Action("Shoot")->phase(), InputActionPhase::Performed);
    player->HoldShoot(false);
    // Shoot is released and evacuate pressed within the same frame. Both buttons are levels that
    // stay as set until changed, which is why evacuate is still down in the last trace frame.
    player->HoldEvacuate(true);
    player->Step();
    EXPECT_EQ(Action("Shoot")->phase(), InputActionPhase::Waiting);
    EXPECT_EQ(evacuations, 1);
    EXPECT_FALSE(click.IsCompleted());
    player->ClickRespawn();
    player->Step();
    EXPECT_TRUE(click.IsCompleted());

    const InputTrace& trace = player->Trace();
    // One trace frame for each of the four Steps. An assertion, because the checks below index
    // into the trace.
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_TRUE(trace[0].shoot && trace[1].shoot && !trace[2].shoot);
    EXPECT_TRUE(trace[2].evacuate && trace[3].evacuate);
    // Unlike the held buttons, the click appears in the one frame it was asked for.
    EXPECT_TRUE(!trace[2].respawnClick && trace[3].respawnClick);
}

TEST_F(ScriptedPlayerTest, ATraceReplaysToTheSameRotationsBitForBit) {
    Start();
    std::vector<Engine::Quaternion> rotations;
    for (const Vector3& target : {Vector3(5, 1, 25), Vector3(-6, 2, 20), Vector3(1, 0, 9)}) {
        // Three frames for each point, with the trigger held in the middle one, so the nine frames
        // contain turns, rest, presses and releases.
        for (int i = 0; i < 3; ++i) {
            player->AimAt(target);
            player->HoldShoot(i == 1);
            player->Step();
            rotations.push_back(rig->LocalRotation());
        }
    }
    // Copied before the extra Step below, so that the resting frame is not replayed.
    InputTrace trace = player->Trace();
    player->Step(); // the device back at rest, as a fresh hunt's

    // The replay has to start from the same rotation as the recording, because the trace holds
    // look input and not the rotations that came out of it.
    rig->SetLocalRotation(Engine::Quaternion::identity());
    ScriptedPlayer replay(context);
    std::vector<Engine::Quaternion> replayed;
    for (const TraceFrame& frame : trace) {
        replay.Replay(frame);
        replayed.push_back(rig->LocalRotation());
    }
    ASSERT_EQ(replayed.size(), rotations.size());
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::memcmp(&replayed[i], &rotations[i], sizeof(Engine::Quaternion)), 0);
    }
    // A player records what it replays as well, so its own trace must come out equal to the one it
    // was fed.
    EXPECT_EQ(replay.Trace(), trace);
}

} // namespace

// ----- Whole hunts on the standard hunt -----

namespace {

using Flow = Project::Code::MiniGame::MinigameFlow;
using Model::MinigameModel;
using Systems::MinigamePhase;

// What a hunt left behind: the table's rows and the prey records.
struct Outcome {
    MinigamePhase phase{};
    Model::RadarOutcome radar{};
    int primary = 0, secondary = 0, stealth = 0, weakPointKill = 0, weakPointHits = 0;
    int inGame = 0;
    float barrierHp = 0;
    // 10000 stands for an untouched barrier and 0 for a broken one.
    int basisPoints = 0;
    int barrierBonus = 0;
    // What the runner sends as the total score; none after a respawn (nothing is sent).
    std::optional<int> totalSent;
    int highestCombo = 0;
    bool stealthWeakPoint = false;
    int stealthPrey = 0;
    std::string callOut;

    struct PreyRecord {
        int id = 0;
        bool killed = false, stealthKill = false, weakPointKill = false;
        int comboLevel = 0, weakPointHits = 0;
        float time = 0;
        // Compares each field exactly, the time included.
        bool operator==(const PreyRecord&) const = default;
    };
    std::vector<PreyRecord> prey; // by id number
};

// googletest prints a record with this when a comparison fails. It has to stay in the namespace of
// Outcome, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Outcome::PreyRecord& r) {
    return out << "{P" << r.id << (r.killed ? " killed" : " alive") << (r.stealthKill ? " stealth" : "")
               << (r.weakPointKill ? " weak-point kill" : "") << " combo " << r.comboLevel << " hits "
               << r.weakPointHits << " time " << r.time << "}";
}

// Copies the results into plain values, so that a test compares one record instead of asking the
// model piece by piece. Expects a flow with a model; the window may be absent, and the call-out
// then reads "none".
Outcome Read(const Flow& flow) {
    const MinigameModel& m = *flow.Model;
    const auto& s = *m.ScoringModel();
    Outcome o;
    o.phase = m.Phase();
    o.radar = m.RadarOutcome();
    o.primary = s.PrimaryBaseScoreSum();
    o.secondary = s.SecondaryBaseScoreSum();
    o.stealth = s.StealthKillScoreSum();
    o.weakPointKill = s.WeakPointKillScoreSum();
    o.weakPointHits = s.WeakPointHitsScoreSum();
    o.inGame = s.InGameTotalScore();
    o.barrierHp = m.BarrierModel()->Hp();
    o.basisPoints = m.BarrierModel()->BarrierBasisPoint();
    o.barrierBonus = s.BarrierBonus();
    if (o.radar != Model::RadarOutcome::Respawn) o.totalSent = s.TotalScoreIncludingBarrierScore();
    o.highestCombo = s.MaxComboLevelReached();
    o.stealthWeakPoint = s.StealthShotInfo().Weakpoint;
    o.stealthPrey = s.StealthShotInfo().PreyIdNumber;
    o.callOut = "none";
    if (auto* window = flow.Window.get(); window && window->callOut) {
        // The call-out is an instance of one of the window's two templates.
        const std::string& name = window->callOut->name();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. An instance passes even if its name has something added after the template's
        // name; a missing template never matches.
        auto from = [&](const Engine::Ref<Engine::SceneObject>& t) { return t && name.rfind(t->name(), 0) == 0; };
        // A call-out that fits neither template is reported under its own name, so a failing table
        // shows what appeared.
        o.callOut = from(window->allPreyDeadCallOut) ? "all prey down" : from(window->escapedCallOut) ? "escaped" : name;
    }
    for (const auto& prey : m.Preys())
        o.prey.push_back({prey->IdNumber(), prey->IsDead(), prey->IsStealthKill(), prey->IsWeakpointKill(),
                          prey->KillComboLevel(), prey->TotalWeakPointHits(), prey->KillTime()});
    // Sorted so that the expected lists can be written in id order, whatever order the model keeps
    // its prey in.
    std::sort(o.prey.begin(), o.prey.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return o;
}

// The table's columns.
struct Expected {
    // The constants below fill this struct by position, so a column added or moved here has to be
    // added or moved in each of them too.
    MinigamePhase phase;
    Model::RadarOutcome radar;
    int primary, secondary, stealth, weakPointKill, weakPointHits, inGame;
    float barrierHp;
    int basisPoints, barrierBonus;
    std::optional<int> totalSent;
    int highestCombo;
    bool stealthWeakPoint;
    int stealthPrey;
    const char* callOut;
};

void ExpectTable(const Outcome& o, const Expected& e) {
    EXPECT_EQ(o.phase, e.phase);
    EXPECT_EQ(o.radar, e.radar);
    EXPECT_EQ(o.primary, e.primary);
    EXPECT_EQ(o.secondary, e.secondary);
    EXPECT_EQ(o.stealth, e.stealth);
    EXPECT_EQ(o.weakPointKill, e.weakPointKill);
    EXPECT_EQ(o.weakPointHits, e.weakPointHits);
    EXPECT_EQ(o.inGame, e.inGame);
    EXPECT_EQ(o.barrierHp, e.barrierHp);
    EXPECT_EQ(o.basisPoints, e.basisPoints);
    // Without a total sent the bonus is not compared, so the bonus in D's row has no effect.
    if (e.totalSent) {
        EXPECT_EQ(o.barrierBonus, e.barrierBonus);
    }
    EXPECT_EQ(o.totalSent, e.totalSent);
    EXPECT_EQ(o.highestCombo, e.highestCombo);
    EXPECT_EQ(o.stealthWeakPoint, e.stealthWeakPoint);
    EXPECT_EQ(o.stealthPrey, e.stealthPrey);
    // Compares the text, since one side is a std::string.
    EXPECT_EQ(o.callOut, e.callOut);
}

// Derived by hand from the scoring tables (see the README's whole-hunt section): P1 (primary, 155)
// dies to the stealth shot on its weak point (50 × 2 × 2 = 200 damage): stealth 155 × 50 % = 77,
// weak-point kill 155 × 20 % = 31, primary 155 × 30 % = 46 plus the base 155 at multiplier 100 = 201;
// its 5 charges reach the level 1 (x2). P2 (80) dies to one weak-point hit in the rush: 16 and
// 80 × 200 % = 160, 2 charges reach level 2 (x3); P3 (150 hit points, 120) takes a weak-point hit
// (12, one charge) and dies to the next: 24 and 120 × 300 % = 360.
const Expected A{MinigamePhase::End, Model::RadarOutcome::None, 201, 520, 77, 71, 12, 881, 1000, 10000, 100, 981,
                 2, true, 1, "all prey down"};
// P1's stealth kill alone: 201 + 77 + 31 = 309, and the full barrier adds 100, which makes 409
// sent. A gets its 881 from the same 309 plus 520 for P2 and P3, 40 for their weak-point kills and
// 12 for the hit.
const Expected B{MinigamePhase::End, Model::RadarOutcome::None, 201, 0, 77, 31, 0, 309, 1000, 10000, 100, 409,
                 1, true, 1, "escaped"};
// The same kill as in B, but a barrier at 0 earns no bonus, so the total sent stays at 309.
const Expected C{MinigamePhase::End, Model::RadarOutcome::None, 201, 0, 77, 31, 0, 309, 0, 0, 0, 309, 1, true, 1, "escaped"};
// The hunt is left during the stealth phase, so nothing has scored and -1 stands for no stealth
// prey.
const Expected D{MinigamePhase::Stealth, Model::RadarOutcome::Respawn, 0, 0, 0, 0, 0, 0, 1000, 10000, 0,
                 std::nullopt, 0, false, -1, "none"};

// A stealth kill carries combo level -1. P2 dies at level 1 (x2) and P3 at level 2 (x3). The hit
// that kills is not counted among the weak-point hits, so P2 has 0 and P3 has 1.
const std::vector<Outcome::PreyRecord> APrey = {
    {1, true, true, true, -1, 0, 0}, {2, true, false, true, 1, 0, 0}, {3, true, false, true, 2, 1, 0}};
// Shared by B and C, where P1 alone dies. Prey still alive have level 0, not the -1 of a stealth
// kill.
const std::vector<Outcome::PreyRecord> BPrey = {
    {1, true, true, true, -1, 0, 0}, {2, false, false, false, 0, 0, 0}, {3, false, false, false, 0, 0, 0}};

// Passes over empty entries and controllers without a model. Returns an empty reference when no
// prey has the id, which a caller must check unless it knows the prey is there.
Engine::Ref<Controllers::PreyController> PreyById(const MinigameModel& m, int id) {
    for (const auto& prey : m.PreyControllers())
        if (prey && prey->Model() && prey->Model()->IdNumber() == id) return prey;
    return {};
}

// Needs a prey that has at least one weak point. The scripts ask for the position again each time
// they aim, so the aim follows a moving prey.
Vector3 WeakPointOf(const Controllers::PreyController& prey) { return prey.GetFirstWeakpoint()->Position(); }

// A script decides, before each frame, what the player writes into it.
using Script = std::function<void(ScriptedPlayer&, MinigameModel&)>;

// The stealth shot on P1's weak point, as soon as the phase waits for it; true once it was pressed.
struct StealthShot {
    int stealthFrames = 0;
    // 0 while aiming, 1 once the trigger is down, 2 after its release. The press lasts one frame,
    // because the next call in the stealth phase lets go.
    int stage = 0;
    bool operator()(ScriptedPlayer& p, MinigameModel& m) {
        if (stage == 2) return true;
        if (m.Phase() != MinigamePhase::Stealth) return false;
        ++stealthFrames;
        if (stage == 1) {
            p.HoldShoot(false);
            stage = 2;
            return true;
        }
        // AimAt stands first in the condition below, so the view is already being turned during
        // the two frames in which a press would come too early.
        auto p1 = PreyById(m, 1);
        // The phase waits for the press from its third frame on.
        if (p.AimAt(WeakPointOf(*p1)) && stealthFrames >= 3) {
            p.HoldShoot(true);
            stage = 1;
        }
        return false;
    }
};

// A's rush: after the slow motion, hold on P2's weak point until it dies, then on P3's.
struct RushOnWeakPoints {
    // Called once a frame. The trigger is let go during slow motion and outside the rush, so no
    // shot is fired there.
    void operator()(ScriptedPlayer& p, MinigameModel& m) {
        if (m.Phase() != MinigamePhase::Rush || Engine::Time::timeScale() != 1) {
            p.HoldShoot(false);
            return;
        }
        for (int id : {2, 3}) {
            auto prey = PreyById(m, id);
            if (!prey || prey->Model()->IsDead()) continue;
            // Aims anew each frame. The trigger is held only while the view is within 0.1 of the
            // weak point, and drops again if the prey moves out of it.
            const bool on = p.AimAt(WeakPointOf(*prey), 0.1f);
            p.HoldShoot(on);
            // Stops at the first living prey, so P3 is not aimed at until P2 is dead. The expected
            // combo levels depend on this order.
            return;
        }
        p.HoldShoot(false);
    }
};

Script ScriptA() {
    // Held by shared pointers because a Script may be copied, and the copies must share one state.
    // Each call of ScriptA makes a new state, so a second hunt starts again at stage 0.
    auto shot = std::make_shared<StealthShot>();
    auto rush = std::make_shared<RushOnWeakPoints>();
    return [shot, rush](ScriptedPlayer& p, MinigameModel& m) {
        if ((*shot)(p, m)) (*rush)(p, m);
    };
}

class WholeHuntTest : public StandardHuntTest {
protected:
    // Entry i of the per-frame lists describes the state after frame i + 1. The flow is kept so
    // that a test can still look at the model and the window once the hunt is over.
    struct Played {
        std::shared_ptr<Flow> flow;
        InputTrace trace;
        std::vector<std::uint64_t> digests;
        Outcome outcome;
        int frames = 0;
        // After each frame.
        std::vector<MinigamePhase> phases;
        std::vector<float> timeScales;
    };

    // The standard hunt, its root context stepped every frame.
    void StartHunt() {
        Start();
        StepParentEveryFrame();
    }

    // A fresh world and a fresh standard hunt (the seed read again).
    void Restart() {
        // Runs the fixture's own teardown and setup in the middle of a test; googletest still runs
        // the final teardown.
        TearDown();
        SetUp();
        StartHunt();
    }

    // Runs one hunt through the runner, from the launch to the model's destruction; before each frame
    // the script (or the next frame of `replay`) says what the player writes. `watch` sees the model
    // once the launcher built it.
    Played Play(const Script& script, const InputTrace* replay = nullptr,
                const std::function<void(MinigameModel&)>& watch = {}, int maxFrames = 60 * 60) {
        Played played;
        // The launcher keeps its earlier flows when one test plays several hunts, so a new launch
        // shows as one more entry, and the newest is the last.
        const std::size_t launchesBefore = launcher->launched.size();
        Engine::Task<std::shared_ptr<Flow>> run = RunHunt(parent);
        EXPECT_EQ(launcher->launched.size(), launchesBefore + 1) << "the launch completes at once";
        // Without a new launch the last entry would be an older flow or none at all, so an empty
        // result goes back after the failed check.
        if (launcher->launched.size() == launchesBefore) return played;
        std::shared_ptr<Flow> flow = launcher->launched.back();
        // Runs before the first frame, so listeners added here miss nothing that happens in the
        // frames below.
        if (watch) watch(*flow->Model);
        // A new player for each hunt, so the trace starts empty and covers this hunt alone.
        ScriptedPlayer player(parent);
        auto rig = Hunt<Controllers::PlayerController>();
        std::size_t next = 0;
        // The default limit of 3600 frames is one minute at 60 frames a second. A hunt that does
        // not end fails the check below instead of looping forever.
        while (!run.IsCompleted() && played.frames < maxFrames) {
            if (replay) {
                // When the trace runs out, empty frames with the device at rest follow. A hunt
                // that outlasts its recording can still end, and the longer digest list gives the
                // difference away.
                if (next < replay->size()) player.Replay((*replay)[next++]);
                else player.Replay(TraceFrame{});
            } else {
                script(player, *flow->Model);
                player.Step();
            }
            ++played.frames;
            // Taken after the step, so the digest includes the effect of this frame's input.
            played.digests.push_back(HuntDigest::Of(*flow->Model, rig.get()));
            played.phases.push_back(flow->Model->Phase());
            played.timeScales.push_back(Engine::Time::timeScale());
        }
        EXPECT_TRUE(run.IsCompleted()) << "the hunt did not end in " << maxFrames << " frames";
        if (run.IsCompleted()) run.Result();
        played.flow = flow;
        played.trace = player.Trace();
        played.outcome = Read(*flow);
        return played;
    }
};

TEST_F(WholeHuntTest, A_AllPreyDown) {
    StartHunt();
    // Declared before the hunt because the listener writes to it through a reference, and the
    // model that holds the listener lives on in the returned flow.
    std::vector<Model::ComboBreakType> breaks;
    Played a = Play(ScriptA(), nullptr, [&](MinigameModel& m) {
        m.ScoringModel()->comboBroken.Add([&](Model::ComboBreakType type) { breaks.push_back(type); });
    });
    ExpectTable(a.outcome, A);
    EXPECT_EQ(a.outcome.prey, APrey);
    // No break at all: the combo begun by the stealth shot lasts through the kills of P2 and P3,
    // which is what takes it to level 2.
    EXPECT_TRUE(breaks.empty());
}

TEST_F(WholeHuntTest, B_EvacuationDuringTheSlowMotionIsNotCountedTheOneAfterItEndsThePhase) {
    StartHunt();
    auto shot = std::make_shared<StealthShot>();
    int slowFrames = 0, afterSlow = 0;
    int pressFrame = -1, frame = 0;
    Played b = Play(
        [&](ScriptedPlayer& p, MinigameModel& m) {
            ++frame;
            // Waits until the stealth shot is done and the rush has begun. The shot must be called
            // in each frame, since it is this call that also releases the trigger.
            if (!(*shot)(p, m) || m.Phase() != MinigamePhase::Rush) return;
            if (Engine::Time::timeScale() != 1) {
                ++slowFrames;
                // Down in the first slow frame and up from the second, so a complete press falls
                // inside the slow motion, and the later one counts as a new press.
                p.HoldEvacuate(slowFrames == 1);
                return;
            }
            // 0.5 s after the slow motion.
            if (++afterSlow == 30) {
                p.HoldEvacuate(true);
                pressFrame = frame;
            }
        },
        nullptr, {});
    // Shows that the script really made both presses; otherwise the phase checks below would prove
    // nothing.
    ASSERT_GT(slowFrames, 2);
    ASSERT_GT(pressFrame, 0);
    // The phase ended in the frame of the second press.
    ASSERT_GE(b.phases.size(), static_cast<std::size_t>(pressFrame));
    // The frame count starts at 1 and the list at 0: a press in frame 500 has its result at index
    // 499 and the state before it at 498. Rush at that earlier index also shows that the first
    // press ended nothing.
    EXPECT_EQ(b.phases[pressFrame - 2], MinigamePhase::Rush);
    EXPECT_EQ(b.phases[pressFrame - 1], MinigamePhase::End);
    ExpectTable(b.outcome, B);
    EXPECT_EQ(b.outcome.prey, BPrey);
}

TEST_F(WholeHuntTest, C_BarrierBrokenAfterTheComboExpired) {
    StartHunt();
    auto& barrierObject = *Location().BarrierController->sceneObject();
    // The barrier is given an animator and sounds before the hunt starts, so that each blow leaves
    // a trace the test can read.
    auto animator = barrierObject.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(BarrierTriggerController());
    auto sound = [this](const char* label) {
        auto s = Engine::Object::Create<RecordingSound>();
        s->label = label;
        s->log = sounds;
        return Engine::Ref<Architecture::SO::AudioEvent>(s);
    };
    Location().BarrierController->barrierHitEvent = sound("barrierHit");
    Location().BarrierController->barrierDestroyedEvent = sound("barrierDestroyed");

    Engine::Ref<View::BarrierInfoElement> gauge;
    std::vector<std::vector<std::string>> blows;
    std::vector<std::pair<Model::ComboBreakType, float>> breaks;
    // -1 means not yet; the first blow is stored once and later blows leave it alone.
    float stealthKillAt = -1, firstBlowAt = -1;
    auto shot = std::make_shared<StealthShot>();
    Played c = Play([&](ScriptedPlayer& p, MinigameModel& m) { (*shot)(p, m); }, nullptr, [&](MinigameModel& m) {
        m.ScoringModel()->stealthKill.Add([&] { stealthKillAt = Engine::Time::time(); });
        m.ScoringModel()->comboBroken.Add(
            [&](Model::ComboBreakType type) { breaks.emplace_back(type, Engine::Time::time()); });
        // After the barrier's own listener: its update comes first, then the damage.
        m.BarrierModel()->damaged.Add([&] {
            if (firstBlowAt < 0) firstBlowAt = Engine::Time::time();
            blows.push_back(BarrierTriggersSet(*animator));
        });
    });
    ExpectTable(c.outcome, C);
    EXPECT_EQ(c.outcome.prey, BPrey);

    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].first, Model::ComboBreakType::TimeExpired);
    // The combo runs out 3 s after the stealth kill, give or take one and a half frames at 60 a
    // second, which is 0.025 s.
    EXPECT_NEAR(breaks[0].second - stealthKillAt, 3, 1.5f / 60);
    // The break comes before the barrier is touched, so it cannot have been caused by a blow.
    EXPECT_LT(breaks[0].second, firstBlowAt);
    // The stage expected after each of the first nine blows. The tenth destroys the barrier and
    // sets "Fall" instead, which is why the sounds below split into nine hits and one destruction.
    const int stages[] = {0, 0, 1, 1, 2, 2, 2, 3, 3};
    ASSERT_EQ(blows.size(), 10u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(blows[i], BarrierStageTriggers(stages[i])) << "blow " << i + 1;
    EXPECT_EQ(blows[9], std::vector<std::string>{"Fall"});
    EXPECT_EQ(std::count(sounds->begin(), sounds->end(), "barrierHit"), 9);
    EXPECT_EQ(std::count(sounds->begin(), sounds->end(), "barrierDestroyed"), 1);
    ASSERT_TRUE(c.flow->Window && c.flow->Window->barrierInfoElement);
    gauge = c.flow->Window->barrierInfoElement;
    EXPECT_EQ(gauge->hpText->text(), "0 / 1000");
}

// D's script: the respawn clicked in the 20th frame of the stealth phase, before any shot.
Script ScriptD() {
    // Shared between copies of the script. Only stealth frames are counted, because the phase is
    // tested first, and since the count passes 20 once there is a single click.
    auto stealthFrames = std::make_shared<int>(0);
    return [stealthFrames](ScriptedPlayer& p, MinigameModel& m) {
        if (m.Phase() == MinigamePhase::Stealth && ++*stealthFrames == 20) p.ClickRespawn();
    };
}

TEST_F(WholeHuntTest, D_RespawnAndE_TheNextHuntOnPooledPrey) {
    equippedBuffs = {::RADAR};
    buffAmounts = {{::RADAR, 2}};
    StartHunt();
    int shots = 0;
    float lowestTimeScale = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> firstPrey;
    Played d = Play(ScriptD(), nullptr, [&](MinigameModel& m) {
        m.CurrentWeaponController()->shoot.Add([&](const std::vector<Systems::ShootInfo>*) { ++shots; });
    });
    ExpectTable(d.outcome, D);
    // A record with nothing but the id set: no prey was hit or killed before the respawn.
    for (const auto& record : d.outcome.prey) EXPECT_EQ(record, (Outcome::PreyRecord{record.id}));
    EXPECT_EQ(shots, 0);
    for (const auto& prey : d.flow->Model->Preys()) EXPECT_FALSE(prey->Channel()) << prey->IdNumber();
    for (float scale : d.timeScales) lowestTimeScale = std::min(lowestTimeScale, scale);
    // No frame ran slower than normal, so the slow motion never began. The minimum starts at 1 and
    // can only go down.
    EXPECT_EQ(lowestTimeScale, 1);
    EXPECT_EQ(Location().CameraModel->CullingMask(), settings->preparation.camera.cullingMask);
    EXPECT_EQ(Location().CameraModel->Phase(), MinigamePhase::Preparation);
    // Keeps the scene objects themselves, since the second hunt is checked for using the same
    // objects and not merely equal prey.
    for (const auto& prey : d.flow->Model->PreyControllers()) firstPrey.push_back(prey->sceneObject());

    // E: the runner launches again, with another seed; the prey come back from the pool.
    launcher->seed = 8;
    // Played without Restart, because a fresh world would also bring a fresh pool. The score has
    // to match A in full, so nothing of the first hunt may cling to the reused prey.
    Played e = Play(ScriptA());
    ExpectTable(e.outcome, A);
    EXPECT_EQ(e.outcome.prey, APrey);
    ASSERT_EQ(e.flow->Model->PreyControllers().size(), firstPrey.size());
    for (const auto& prey : e.flow->Model->PreyControllers())
        EXPECT_NE(std::find(firstPrey.begin(), firstPrey.end(), prey->sceneObject()), firstPrey.end())
            << "a prey of the second hunt is not one of the first's";
}

TEST_F(WholeHuntTest, ReplayFromTheSeedAndTheTrace) {
    StartHunt();
    Played recorded = Play(ScriptA());
    ExpectTable(recorded.outcome, A);

    // The same seed and the trace alone, in a fresh world: the same hunt, frame by frame.
    Restart();
    // The script can be empty because it is not called when a trace is given.
    Played replayed = Play({}, &recorded.trace);
    ExpectTable(replayed.outcome, A);
    EXPECT_EQ(replayed.outcome.prey, APrey);
    // The length is asserted first, so that the loop cannot read past the end. The loop then stops
    // at the first frame that differs, which is where to look for the cause.
    ASSERT_EQ(replayed.digests.size(), recorded.digests.size());
    for (std::size_t i = 0; i < recorded.digests.size(); ++i)
        ASSERT_EQ(replayed.digests[i], recorded.digests[i]) << "frame " << i;
    // Equal traces also mean that no empty frames had to be added at the end of the replay.
    EXPECT_EQ(replayed.trace, recorded.trace);

    // The engine's global generator plays no part.
    Restart();
    // Set after the restart, so it is in place for the whole replay. The former generator is put
    // back afterwards, as it is shared by the whole process.
    auto previous = Engine::Random::SetGlobal(std::make_shared<Engine::Random>(12345));
    Played global = Play({}, &recorded.trace);
    Engine::Random::SetGlobal(previous);
    EXPECT_EQ(global.digests, recorded.digests);

    // Another seed: other path order and intro delays, A's outcome all the same.
    seed = 8;
    Restart();
    // Played by the script and not from the trace: with other paths the recorded look values would
    // miss, while the script aims at where the prey are.
    Played other = Play(ScriptA());
    // Guards the digest itself: if it did not react to the seed, the equal digests above would say
    // little.
    EXPECT_NE(other.digests, recorded.digests);
    ExpectTable(other.outcome, A);
    EXPECT_EQ(other.outcome.prey, APrey);
}

} // namespace

} // namespace Tarsk::Minigame::Testing

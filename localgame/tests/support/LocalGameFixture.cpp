/*
 * Boots a complete local game for a test, steps it in frames of 1/60 s and can play its hunts with
 * a scripted shooter. SetUp prepares settings, templates and the canvas, Create builds the context
 * from them, and Boot initialises and resumes it until the main screen is up. The helpers keep no
 * state about windows or hunts: they search the live scene at each call, so their answers change
 * as frames pass. TearDown stops the context before the templates and the base fixture go.
 */
#include "localgame/tests/support/LocalGameFixture.h"

#include "engine/app/Screen.h"
#include "engine/time/Time.h"
#include "game/context/GameSettings.h"
#include "game/input/KTVRVirtualDevice.h"
#include "localgame/context/LocalGameSettings.h"
#include "localgame/startup/LocalGameScene.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/tests/support/ContextStepper.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Tarsk::LocalGame::Testing {

// Called once per frame. Stage 0 aims and presses, stage 1 lets go, stage 2 fires through the
// rush. The stage never goes back, so one script object serves one hunt.
void KillAllScript::operator()(ScriptedPlayer& p, Model::MinigameModel& m) {
    using Systems::MinigamePhase;
    auto living = [&]() -> Engine::Ref<Controllers::PreyController> {
        for (const auto& prey : m.PreyControllers())
            if (prey && prey->Model() && !prey->Model()->IsDead() && prey->GetFirstWeakpoint()) return prey;
        return {};
    };
    if (stage < 2) {
        if (m.Phase() != MinigamePhase::Stealth) return;
        ++stealthFrames;
        // Lets go one stealth frame after the press, which makes it a single shot.
        if (stage == 1) {
            p.HoldShoot(false);
            stage = 2;
            return;
        }
        auto target = living();
        // AimAt comes before the frame count, so the aim is already moving in frames 1 and 2. The
        // earliest press is in stealth frame 3 and the release in frame 4.
        if (target && p.AimAt(target->GetFirstWeakpoint()->Position()) && stealthFrames >= 3) {
            p.HoldShoot(true);
            stage = 1;
        }
        return;
    }
    // Outside the rush, or while time is slowed or stopped, the trigger is released so that no
    // fire is held over.
    if (m.Phase() != MinigamePhase::Rush || Engine::Time::timeScale() != 1) {
        p.HoldShoot(false);
        return;
    }
    auto target = living();
    if (!target) {
        p.HoldShoot(false);
        return;
    }
    p.HoldShoot(p.AimAt(target->GetFirstWeakpoint()->Position(), 0.1f));
}

void LocalGameTest::SetUp() {
    StandardHuntTest::SetUp();
    // Preferences live in memory and start empty, so no test sees values from another one or from
    // the machine.
    Engine::Prefs::UseMemory();
    Engine::Prefs::DeleteAll();
    // Tests expect a failure count of 0, so leftovers from before must not be counted.
    Engine::UnobservedFailures::Clear();
    Utils::KTVRVirtualDevice::Initialize();
    Engine::Screen::SetResolution(1920, 1080);
    BuildSettings();
    RegisterTemplates();
    RegisterScene();
    RegisterLocalWindowTemplates();

    // The local scene's own pieces over the hunt ground, with the tests' recording sounds.
    auto pieces = BuildLocalScenePieces({actions, settings, gameSettings});
    local = pieces.local;
    game = pieces.game;
    huntSettings = pieces.hunt;
    // The user-interface cues, each a recording sound.
    for (auto* cue :
         {&game->openWindowEvent, &game->selectionEvent, &game->equippedEvent, &game->upgradingEvent,
          &game->backEvent, &game->unequipEvent, &game->badgeAchievedEvent, &game->rewardGainEvent}) {
        auto sound = Engine::Object::Create<RecordingSound>();
        sound->label = "ui";
        sound->log = sounds;
        *cue = sound;
    }
    layer = BuildLocalCanvas();
}

void LocalGameTest::TearDown() {
    // A test that never called Create has no context to stop.
    if (context) {
        Engine::Task<> stop = context->Stop();
        // Stopping needs frames to finish; ten is the limit, so a stop that hangs cannot block the
        // run.
        for (int i = 0; i < 10 && !stop.IsCompleted(); ++i)
            Engine::Application::Step(1.0f / 60);
    }
    context.reset();
    UnregisterLocalWindowTemplates();
    StandardHuntTest::TearDown();
}

void LocalGameTest::Create() {
    // Has to run first, since the context is built from these settings.
    if (configureLocal) configureLocal(*local);
    context = std::make_shared<LocalGameContext>(game, huntSettings, local, layer->transform());
    context->SetSeed(runSeed);
    context->Create(nullptr);
}

void LocalGameTest::Boot() {
    Create();
    Engine::Task<> init = context->Init();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
    init.Result();
    context->Resume();
    // Added only after Init and Resume, so the component does not step a context that is still
    // being set up.
    Engine::SceneObject::Create("Stepper")->AddComponent<ContextStepper>()->context = context;
    // The loading flow goes on after Init has finished, so the main screen arrives some frames
    // later.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Mainscreen() != nullptr; })) << FailuresText();
}

std::string LocalGameTest::FailuresText() {
    std::string text;
    for (const auto& failure : Engine::UnobservedFailures::Take()) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            text += e.what();
            text += "\n";
        }
    }
    return text;
}

std::shared_ptr<ViewModels::LocalMainscreenViewModel> LocalGameTest::Mainscreen() const {
    auto view = Engine::Object::FindObjectOfType<Views::LocalMainscreenView>();
    return view ? view->Model() : nullptr;
}

std::shared_ptr<Model::IPlayerModel> LocalGameTest::Player() const {
    return Get<Systems::IPlayerSystem>()->Player();
}

std::shared_ptr<Systems::LocalMinigameLauncher> LocalGameTest::Launcher() const {
    return std::dynamic_pointer_cast<Systems::LocalMinigameLauncher>(
        Get<Project::Code::MiniGame::IMinigameLauncher>());
}

int LocalGameTest::Crosshairs() {
    int count = 0;
    // Matches the start of the name only, so a suffix such as "(Clone)" still counts.
    for (const auto& transform : Engine::Object::FindObjectsOfType<Engine::Transform>(true))
        if (transform->name().rfind("Crosshair", 0) == 0) ++count;
    return count;
}

std::size_t LocalGameTest::LiveObjects() {
    return Engine::Object::FindObjectsOfType<Engine::Transform>(true).size();
}

bool LocalGameTest::Play(const std::function<bool()>& done, int maxFrames) {
    ScriptedPlayer player(context);
    // Player and script are new for each call, so the stealth shot is due again.
    KillAllScript script;
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        // Between hunts there is nobody to shoot at, but frames still pass so that the next hunt
        // or window can come.
        if (auto hunt = CurrentHunt()) script(player, *hunt);
        player.Step();
    }
    return done();
}

std::shared_ptr<Model::MinigameModel> LocalGameTest::CurrentHunt() {
    // A hunt is known by its prey, so the result is null until some are in the scene.
    for (const auto& prey : Engine::Object::FindObjectsOfType<Controllers::PreyController>())
        if (prey->MinigameModel()) return prey->MinigameModel();
    return nullptr;
}

Engine::Ref<Views::MinigameSummaryView> LocalGameTest::Summary() {
    return Engine::Object::FindObjectOfType<Views::MinigameSummaryView>();
}

bool LocalGameTest::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    // A condition that already holds costs no frame. It is asked once more after the loop, so it
    // must bear repeated calls.
    for (int i = 0; i < maxFrames && !done(); ++i)
        Engine::Application::Step(1.0f / 60);
    return done();
}

void LocalGameTest::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Engine::Application::Step(1.0f / 60);
}

} // namespace Tarsk::LocalGame::Testing

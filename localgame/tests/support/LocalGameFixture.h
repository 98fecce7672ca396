#pragma once
// The local game over the standard hunt's scene, templates and settings pieces: the embedded local
// fixtures (settings, content, waves, game and hunt settings) in a real LocalGameContext under a
// canvas layer, stepped every frame as the initializer steps it.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModel.h"
#include "localgame/context/LocalGameAssets.h"
#include "localgame/context/LocalGameContext.h"
#include "localgame/context/PlayTestSystem.h"
#include "localgame/screens/LocalMainscreenView.h"
#include "localgame/screens/LocalMainscreenViewModel.h"
#include "localgame/systems/LocalBuffSystem.h"
#include "localgame/systems/LocalMinigameLauncher.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/prey/PreyController.h"
#include "minigame/tests/support/ScriptedPlayer.h"
#include "minigame/tests/support/StandardHunt.h"

namespace Tarsk::LocalGame::Testing {

using namespace Tarsk::Minigame::Testing;

// Kills every prey: the stealth shot on the first living prey's weak point as soon as the phase waits
// for it, then in the rush holds the fire on each living prey's weak point in turn.
struct KillAllScript {
    int stealthFrames = 0;
    int stage = 0;
    void operator()(ScriptedPlayer& p, Model::MinigameModel& m) {
        using Systems::MinigamePhase;
        auto living = [&]() -> Engine::Ref<Controllers::PreyController> {
            for (const auto& prey : m.PreyControllers())
                if (prey && prey->Model() && !prey->Model()->IsDead() && prey->GetFirstWeakpoint()) return prey;
            return {};
        };
        if (stage < 2) {
            if (m.Phase() != MinigamePhase::Stealth) return;
            ++stealthFrames;
            if (stage == 1) {
                p.HoldShoot(false);
                stage = 2;
                return;
            }
            auto target = living();
            if (target && p.AimAt(target->GetFirstWeakpoint()->Position()) && stealthFrames >= 3) {
                p.HoldShoot(true);
                stage = 1;
            }
            return;
        }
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
};

class LocalGameTest : public StandardHuntTest {
protected:
    int runSeed = 7;
    // Changes the local settings before the context is built.
    std::function<void(LocalGameSettings&)> configureLocal;

    Engine::Ref<LocalGameSettings> local;
    Engine::Ref<Project::Settings::GameSettings> game;
    Engine::Ref<Project::Settings::MinigameSettings> huntSettings;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::SceneObject> layer;
    std::shared_ptr<LocalGameContext> context;

    void SetUp() override {
        StandardHuntTest::SetUp();
        Engine::Prefs::UseMemory();
        Engine::Prefs::DeleteAll();
        Engine::UnobservedFailures::Clear();
        Utils::KTVRVirtualDevice::Initialize();
        Engine::Screen::SetResolution(1920, 1080);
        BuildSettings();
        RegisterTemplates();
        RegisterScene();
        RegisterLocalWindowTemplates();

        local = CreateLocalGameSettings();
        game = CreateGameSettings();
        game->mainScreenClip = gameSettings->mainScreenClip;
        game->miniGameClip = gameSettings->miniGameClip;
        game->rewardScreenClip = gameSettings->rewardScreenClip;
        // The user-interface cues, each a recording sound.
        for (auto* cue : {&game->openWindowEvent, &game->selectionEvent, &game->equippedEvent, &game->upgradingEvent,
                          &game->backEvent, &game->unequipEvent, &game->badgeAchievedEvent, &game->rewardGainEvent}) {
            auto sound = Engine::Object::Create<RecordingSound>();
            sound->label = "ui";
            sound->log = sounds;
            *cue = sound;
        }
        huntSettings = CreateMinigameSettings();
        // The engine objects the embedded text cannot hold come from the standard hunt's settings.
        huntSettings->input = settings->input;
        huntSettings->preparation.camera = settings->preparation.camera;
        huntSettings->stealth.camera = settings->stealth.camera;
        huntSettings->rush.camera = settings->rush.camera;
        huntSettings->scoringViewSettings = settings->scoringViewSettings;
        huntSettings->audio = settings->audio;

        root = Engine::SceneObject::CreateUI("canvas");
        root->AddComponent<Engine::Canvas>();
        layer = Engine::SceneObject::CreateUI("Default", root->transform());
    }

    void TearDown() override {
        if (context) {
            Engine::Task<> stop = context->Stop();
            for (int i = 0; i < 10 && !stop.IsCompleted(); ++i) Engine::Application::Step(1.0f / 60);
        }
        context.reset();
        UnregisterLocalWindowTemplates();
        StandardHuntTest::TearDown();
    }

    // Builds and creates the context (no set-up yet).
    void Create() {
        if (configureLocal) configureLocal(*local);
        context = std::make_shared<LocalGameContext>(game, huntSettings, local, layer->transform());
        context->SetSeed(runSeed);
        context->Create(nullptr);
    }

    // Create, Init, Resume, a stepper, then frames until the local main screen is up.
    void Boot() {
        Create();
        Engine::Task<> init = context->Init();
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
        init.Result();
        context->Resume();
        Engine::SceneObject::Create("Stepper")->AddComponent<ContextStepper>()->context = context;
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Mainscreen() != nullptr; })) << FailuresText();
    }

    static std::string FailuresText() {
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

    std::shared_ptr<ViewModels::LocalMainscreenViewModel> Mainscreen() const {
        auto view = Engine::Object::FindObjectOfType<Views::LocalMainscreenView>();
        return view ? view->Model() : nullptr;
    }
    template <class T> std::shared_ptr<T> Get() const { return context->Get<T>(); }
    std::shared_ptr<Model::IPlayerModel> Player() const { return Get<Systems::IPlayerSystem>()->Player(); }
    std::shared_ptr<Systems::LocalMinigameLauncher> Launcher() const {
        return std::dynamic_pointer_cast<Systems::LocalMinigameLauncher>(Get<Project::Code::MiniGame::IMinigameLauncher>());
    }
    // Every crosshair in the scene (the hunt window's, made by the launch).
    static int Crosshairs() {
        int count = 0;
        for (const auto& transform : Engine::Object::FindObjectsOfType<Engine::Transform>(true))
            if (transform->name().rfind("Crosshair", 0) == 0) ++count;
        return count;
    }
    static std::size_t LiveObjects() { return Engine::Object::FindObjectsOfType<Engine::Transform>(true).size(); }
    // Plays the running hunt with the kill-all script until `done` or the frame limit.
    bool Play(const std::function<bool()>& done, int maxFrames = 60 * 90) {
        ScriptedPlayer player(context);
        KillAllScript script;
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (auto hunt = CurrentHunt()) script(player, *hunt);
            player.Step();
        }
        return done();
    }
    // The hunt whose prey are in the scene, none between hunts.
    static std::shared_ptr<Model::MinigameModel> CurrentHunt() {
        for (const auto& prey : Engine::Object::FindObjectsOfType<Controllers::PreyController>())
            if (prey->MinigameModel()) return prey->MinigameModel();
        return nullptr;
    }
    static Engine::Ref<Views::MinigameSummaryView> Summary() {
        return Engine::Object::FindObjectOfType<Views::MinigameSummaryView>();
    }
    // Frames of 1/60 s until `done`, at most `maxFrames` of them.
    static bool FramesUntil(const std::function<bool()>& done, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames && !done(); ++i) Engine::Application::Step(1.0f / 60);
        return done();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Application::Step(1.0f / 60);
    }
};

} // namespace Tarsk::LocalGame::Testing

#pragma once
// The local game over the standard hunt's scene, templates and settings pieces: the local scene's own
// settings and canvas (localgame/startup/LocalGameScene.h) with the tests' recording sounds and prey
// display, in a real LocalGameContext under the canvas layer, stepped every frame as the initializer
// steps it.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    void operator()(ScriptedPlayer& p, Model::MinigameModel& m);
};

class LocalGameTest : public StandardHuntTest {
protected:
    int runSeed = 7;
    // Changes the local settings before the context is built.
    std::function<void(LocalGameSettings&)> configureLocal;

    Engine::Ref<LocalGameSettings> local;
    Engine::Ref<Project::Settings::GameSettings> game;
    Engine::Ref<Project::Settings::MinigameSettings> huntSettings;
    Engine::Ref<Engine::SceneObject> layer;
    std::shared_ptr<LocalGameContext> context;

    void SetUp() override;
    void TearDown() override;

    // Builds and creates the context (no set-up yet).
    void Create();

    // Create, Init, Resume, a stepper, then frames until the local main screen is up.
    void Boot();

    static std::string FailuresText();

    std::shared_ptr<ViewModels::LocalMainscreenViewModel> Mainscreen() const;
    template <class T> std::shared_ptr<T> Get() const { return context->Get<T>(); }
    std::shared_ptr<Model::IPlayerModel> Player() const;
    std::shared_ptr<Systems::LocalMinigameLauncher> Launcher() const;
    // Every crosshair in the scene (the hunt window's, made by the launch).
    static int Crosshairs();
    static std::size_t LiveObjects();
    // Plays the running hunt with the kill-all script until `done` or the frame limit.
    bool Play(const std::function<bool()>& done, int maxFrames = 60 * 90);
    // The hunt whose prey are in the scene, none between hunts.
    static std::shared_ptr<Model::MinigameModel> CurrentHunt();
    static Engine::Ref<Views::MinigameSummaryView> Summary();
    // Frames of 1/60 s until `done`, at most `maxFrames` of them.
    static bool FramesUntil(const std::function<bool()>& done, int maxFrames = 60 * 60);
    static void Frames(int n);
};

} // namespace Tarsk::LocalGame::Testing

/*
 * Registers the local game's scene as a build function and makes the settings it plays with. The
 * function runs when the scene is loaded, not when it is added: it prepares input and templates,
 * merges the embedded settings with the hunt ground's engine objects, then builds the canvas layer
 * and an initializer that receives them all. Since each load runs it again, nothing it makes may
 * rely on an earlier load.
 */
#include "localgame/startup/LocalGameScene.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioEvent.h"
#include "game/context/GameSettings.h"
#include "game/input/KTVRVirtualDevice.h"
#include "localgame/context/LocalGameAssets.h"
#include "localgame/context/LocalGameSettings.h"
#include "localgame/context/LocalMinigameInitializer.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::LocalGame {

namespace Ground = Minigame::Ground;

LocalScenePieces BuildLocalScenePieces(const Ground::StandardHuntSettings& ground) {
    LocalScenePieces pieces;
    pieces.local = CreateLocalGameSettings();
    pieces.game = CreateGameSettings();
    // The three music clips are overwritten whatever the settings held, unlike the cues below.
    pieces.game->mainScreenClip = ground.gameSettings->mainScreenClip;
    pieces.game->miniGameClip = ground.gameSettings->miniGameClip;
    pieces.game->rewardScreenClip = ground.gameSettings->rewardScreenClip;
    // The screens' cues: the settings text names no sound.
    struct Cue {
        // Points at the settings field itself, so the loop can write the sound into it.
        Engine::Ref<Architecture::SO::AudioEvent>* event;
        const char* name;
    };
    auto& g = *pieces.game;
    // Just the empty events are filled, so one that is already set keeps its sound. An empty
    // backEvent, for example, gets StandardSound("back").
    for (const Cue& cue : {Cue{&g.openWindowEvent, "openWindow"}, Cue{&g.selectionEvent, "selection"},
                           Cue{&g.equippedEvent, "equipped"}, Cue{&g.upgradingEvent, "upgrading"},
                           Cue{&g.backEvent, "back"}, Cue{&g.unequipEvent, "unequip"},
                           Cue{&g.badgeAchievedEvent, "badgeAchieved"}, Cue{&g.rewardGainEvent, "rewardGain"}})
        if (!*cue.event) *cue.event = Ground::StandardSound(cue.name);
    pieces.hunt = CreateMinigameSettings();
    // The engine objects the embedded text cannot hold.
    pieces.hunt->input = ground.settings->input;
    // In these three phases the camera alone is replaced; their other values stay as
    // CreateMinigameSettings made them.
    pieces.hunt->preparation.camera = ground.settings->preparation.camera;
    pieces.hunt->stealth.camera = ground.settings->stealth.camera;
    pieces.hunt->rush.camera = ground.settings->rush.camera;
    pieces.hunt->scoringViewSettings = ground.settings->scoringViewSettings;
    pieces.hunt->audio = ground.settings->audio;
    return pieces;
}

Engine::Ref<Engine::SceneObject> BuildLocalCanvas() {
    auto root = Engine::SceneObject::CreateUI("canvas");
    root->AddComponent<Engine::Canvas>();
    // The child layer is returned, not the canvas, because windows are parented to the layer.
    return Engine::SceneObject::CreateUI("Default", root->transform());
}

int AddLocalGameScene(LocalSceneOptions options) {
    // The options are moved into the function because it runs after this call has returned,
    // possibly more than once.
    const int index = Engine::SceneManager::AddBuildScene("LocalGame", [options = std::move(options)] {
        // The hunt reads its input from the virtual device.
        Utils::KTVRVirtualDevice::Initialize();
        // The crosshair the templates register is an object of this scene: a reload makes them anew.
        Ground::RegisterStandardHuntTemplates({});
        auto pieces = BuildLocalScenePieces(Ground::BuildStandardHuntSettings(Ground::StandardSound));
        // Default options leave configureLocal empty, and calling an empty std::function throws,
        // hence the test.
        if (options.configureLocal) options.configureLocal(*pieces.local);
        auto layer = BuildLocalCanvas();
        auto object = Engine::SceneObject::Create("LocalGame");
        auto initializer = object->AddComponent<LocalMinigameInitializer>();
        // The fields are filled after AddComponent, which works because the initializer wakes once
        // this function has ended; all of them must be set by then.
        initializer->settings = pieces.game;
        initializer->minigameSettings = pieces.hunt;
        initializer->localGameSettings = pieces.local;
        initializer->uiRoot = layer->transform();
        initializer->seed = options.seed;
    });
    // Comes after AddBuildScene so that on a fresh engine the local scene gets index 0.
    Ground::RegisterStandardHuntScene();
    return index;
}

Engine::Ref<LocalMinigameInitializer> FindLocalInitializer() {
    return Engine::Object::FindObjectOfType<LocalMinigameInitializer>();
}

} // namespace Tarsk::LocalGame

#pragma once
// The local game's scene 0, the first of the build list. Its objects:
//
//   canvas                  the canvas windows are drawn on
//     Default               the window layer: the initializer's UI root
//   LocalGame               the LocalMinigameInitializer: the embedded local, game and hunt settings
//                           (localgame/context/LocalGameAssets.h), the hunt settings' engine objects
//                           from the hunt ground (minigame/ground/: input actions, cameras, scoring
//                           view, sounds; the music clips), the run's seed
//
// Adding the scene also registers the hunt ground's location scene "standard_hunt"; building it
// registers the ground's weapon, crosshair, prey and audio templates (the crosshair is an object of
// scene 0). The initializer wakes after the build function and starts the local game.
#include <functional>

#include "engine/scene/Ref.h"
#include "minigame/ground/StandardHunt.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Tarsk {
class LocalGameSettings;
class LocalMinigameInitializer;
} // namespace Tarsk

namespace Project::Settings {
class GameSettings;
class MinigameSettings;
} // namespace Project::Settings

namespace Tarsk::LocalGame {

// The settings the local scene plays with.
struct LocalScenePieces {
    Engine::Ref<LocalGameSettings> local;
    Engine::Ref<Project::Settings::GameSettings> game;
    Engine::Ref<Project::Settings::MinigameSettings> hunt;
};

// The embedded settings with the hunt ground's engine objects: its input actions, cameras, scoring
// view and sounds go into the hunt settings, its music clips into the game settings.
LocalScenePieces BuildLocalScenePieces(const Minigame::Ground::StandardHuntSettings& ground);

// The canvas "canvas" and its window layer "Default" in the active scene; gives the layer.
Engine::Ref<Engine::SceneObject> BuildLocalCanvas();

struct LocalSceneOptions {
    // The initializer's seed: every hunt's seed is drawn from it.
    int seed = 0;
    // Changes the local settings before the initializer takes them (a debug build's wave table).
    std::function<void(LocalGameSettings&)> configureLocal;
};

// Appends the scene to the build list (index 0 on a fresh engine) and registers the hunt ground;
// returns the scene's build index.
int AddLocalGameScene(LocalSceneOptions options = {});

// The scene's initializer, none while the scene is not loaded.
Engine::Ref<LocalMinigameInitializer> FindLocalInitializer();

} // namespace Tarsk::LocalGame

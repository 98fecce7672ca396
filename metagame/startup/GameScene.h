#pragma once
// The online game's scene "Game", the first of the build list. Its objects:
//
//   Game                    the MetagameInitializer: the game's settings ("settings/GameSettings" with
//                           its connection configurations and sounds, LoadGameSettings), hunt
//                           settings from "settings/MinigameSettings" (none when missing), the UI
//                           root below, the server simulator below
//     UIRoot                the canvas the windows are placed under (with its raycaster)
//     ServerSimulator       the root simulator (ComplexServerSimulator) with its members, disabled:
//       BuyShopItem, ModifyPreyNames, ShowLevelUp, Events (no events)
//   EventSystem             the UI's pointer events
//   TimerManager            the timers' manager (the shop's item timers need one)
//
// Building it also registers the templates of the game-wide windows (startup/WindowTemplates.h). The
// objects wake after the build function, in scene order: the initializer's Awake starts the metagame.
#include "engine/scene/Ref.h"

namespace Project::Settings {
class GameSettings;
class MinigameSettings;
} // namespace Project::Settings

namespace Tarsk {

// Appends the scene to the build list (the game's first entry) and returns its build index.
int AddGameScene();
// Builds the scene's objects into the active scene (the build list's function).
void BuildGameScene();

// The same scene with the given settings in place of the packed ones (a runner that names its own
// backend, for one): appended under the same name, built the same way.
int AddGameScene(Engine::Ref<Project::Settings::GameSettings> settings,
                 Engine::Ref<Project::Settings::MinigameSettings> minigameSettings);
void BuildGameScene(Engine::Ref<Project::Settings::GameSettings> settings,
                    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings);

} // namespace Tarsk

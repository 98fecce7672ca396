#pragma once
// The online game's scene "Game", the first of the build list. Its objects:
//
//   Game                    the MetagameInitializer: the game's settings ("settings/GameSettings" with
//                           its connection configurations and sounds, LoadGameSettings), hunt
//                           settings from "settings/MinigameSettings" (none when missing), the UI
//                           root below, the server simulator below
//     UIRoot                the node windows are placed under
//     ServerSimulator       the root simulator (ComplexServerSimulator) with its members, disabled:
//       BuyShopItem, ModifyPreyNames, ShowLevelUp, Events (no events)
//   TimerManager            the timers' manager (the shop's item timers need one)
//
// The objects wake after the build function, in scene order: the initializer's Awake starts the
// metagame.
namespace Tarsk {

// Appends the scene to the build list (the game's first entry) and returns its build index.
int AddGameScene();
// Builds the scene's objects into the active scene (the build list's function).
void BuildGameScene();

} // namespace Tarsk

#pragma once
// The local game's authored assets, compiled into the library from assets/localgame/ (nothing is read
// from disk at run time): the local settings with their content model text, prey, weapons and paths,
// the game and hunt settings, and the window templates of the ten local window addresses.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "game/context/GameSettings.h"
#include "localgame/context/LocalGameSettings.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::LocalGame {

struct EmbeddedAsset {
    std::string_view name;
    std::string_view text;
};

// Every file of assets/localgame/ by its name without extension, in name order.
const std::vector<EmbeddedAsset>& EmbeddedAssets();
// The text of one; KeyNotFoundException naming the asset when there is none.
std::string_view EmbeddedText(std::string_view name);

// Fresh engine objects from the embedded texts. The local settings come with their content model text
// and their prey, weapon and path assets; the hunt settings' input actions are the caller's.
Engine::Ref<LocalGameSettings> CreateLocalGameSettings();
Engine::Ref<Project::Settings::GameSettings> CreateGameSettings();
Engine::Ref<Project::Settings::MinigameSettings> CreateMinigameSettings();

// The window template addresses of the local mode (each followed by the template extension), in the
// order the conductor registers them: the hunt summary and the hunt window, then the eight local ones.
const std::vector<std::string>& LocalWindowAddresses();
// Registers one template per local window address (one factory per view type) with the asset registry;
// UnregisterLocalWindowTemplates takes them out again, so another mode can register its own windows
// at the same addresses.
void RegisterLocalWindowTemplates();
void UnregisterLocalWindowTemplates();

} // namespace Tarsk::LocalGame

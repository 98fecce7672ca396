#pragma once
// The project's authored global audio: the mixer "GlobalAudioMixer" (group "UI", snapshots Base,
// Preparation, Stealth and Rush, parameters "sfxVol" and "musicVol"), the source templates
// "global_ui_audio" and "global_ambient_audio", and the clips and fourteen sound events of the game
// settings. The engine's assets hold no object references in their JSON form, so these are made here.
#include "game/context/GameSettings.h"

namespace Tarsk::Code::Audio {

// Registers the mixer and the two source templates with the asset registry.
void RegisterGlobalAudioAssets();
// Loads "settings/GameSettings" with its connection configs, three ambient clips and the sound events.
Engine::Ref<Project::Settings::GameSettings> LoadGameSettings();

} // namespace Tarsk::Code::Audio

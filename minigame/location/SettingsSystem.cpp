/*
 * Loads the stored settings into a model at set-up and writes them back only when Save is called.
 * The toggles change the model and notify the audio system but do not save, so the caller has to.
 * Until InitImpl has run there is no model, and both mute getters answer false.
 */
#include "minigame/location/SettingsSystem.h"

#include "engine/app/Prefs.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/IContext.h"

namespace Tarsk::Systems {

SettingsSystem::SettingsSystem(Engine::Ref<Project::Settings::GameSettings> gameSettings)
    : gameSettings(std::move(gameSettings)) {}

Engine::Task<> SettingsSystem::InitImpl() {
    Model::PlayerSettings record = Model::PlayerSettings::FromStoredText(Engine::Prefs::GetString(PLAYER_SETTINGS_KEY));
    playerSettings = std::make_shared<Model::PlayerSettingsModel>(record);
    co_return;
}

void SettingsSystem::Save() {
    if (!playerSettings) return;
    // Has to come before Data is read, or the text written would miss changes made in the model.
    playerSettings->Synchronize();
    Engine::Prefs::SetString(PLAYER_SETTINGS_KEY, playerSettings->Data().ToStoredText());
    Engine::Prefs::Save();
}

void SettingsSystem::ToggleAudio() {
    // The flag is flipped first, so the audio system is notified with the new value already in the
    // model.
    if (playerSettings) playerSettings->ToggleAudio();
    ApplyMuteSettings();
}

void SettingsSystem::ToggleMusic() {
    if (playerSettings) playerSettings->ToggleMusic();
    ApplyMuteSettings();
}

void SettingsSystem::ApplyMuteSettings() {
    if (auto context = Context())
        if (auto audio = context->Get<IAudioSystem>()) audio->ApplyMuteSettings();
}

bool SettingsSystem::GetIsAudioMuted() const {
    return playerSettings && playerSettings->IsAudioMuted()->Value();
}

bool SettingsSystem::GetIsMusicMuted() const {
    return playerSettings && playerSettings->IsMusicMuted()->Value();
}

std::int32_t SettingsSystem::GetBuildVersion() const { return gameSettings ? gameSettings->build.appBundleId : 0; }

} // namespace Tarsk::Systems

#pragma once
// Keeps the player's settings (sound, music, hand mode, controller, quality level, the device's
// benchmark scores) in the stored preferences under "ktvr.player.settings" and offers them as an
// observable model. Read once at set-up; later changes live in the model until Save.
#include <cstdint>
#include <memory>

#include "engine/scene/Ref.h"
#include "game/context/GameSettings.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/System.h"
#include "game/player/PlayerSettingsModel.h"

namespace Tarsk::Systems {

class SettingsSystem : public System, public ISettingsSystem {
public:
    static constexpr const char* PLAYER_SETTINGS_KEY = Model::PlayerSettings::PrefsKey;

    explicit SettingsSystem(Engine::Ref<Project::Settings::GameSettings> gameSettings);

    std::shared_ptr<Model::IPlayerSettingsModel> PlayerSettings() const override { return playerSettings; }
    // Copies the model into its record, writes it as JSON and flushes the stored preferences.
    // Nothing before set-up.
    void Save() override;
    void ToggleAudio() override;
    void ToggleMusic() override;
    bool GetIsAudioMuted() const override;
    bool GetIsMusicMuted() const override;
    // The build's bundle version (build.appBundleId); 0 without game settings.
    std::int32_t GetBuildVersion() const;

protected:
    Engine::Task<> InitImpl() override;

private:
    void ApplyMuteSettings();

    std::shared_ptr<Model::PlayerSettingsModel> playerSettings;
    Engine::Ref<Project::Settings::GameSettings> gameSettings;
};

} // namespace Tarsk::Systems

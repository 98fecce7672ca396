#pragma once
// The settings system of the hunt implements this: it loads, holds and saves the player settings.
#include <memory>

#include "game/context/ISystem.h"
#include "game/player/IPlayerSettingsModel.h"

namespace Tarsk::Systems {

class ISettingsSystem : public virtual ISystem {
public:
    // None until the settings are loaded.
    virtual std::shared_ptr<Model::IPlayerSettingsModel> PlayerSettings() const = 0;
    virtual void Save() = 0;
    // Flip the flag, then ask the audio system to apply the mute settings again.
    virtual void ToggleAudio() = 0;
    virtual void ToggleMusic() = 0;
    // False while the settings are not loaded.
    virtual bool GetIsAudioMuted() const = 0;
    virtual bool GetIsMusicMuted() const = 0;
};

} // namespace Tarsk::Systems

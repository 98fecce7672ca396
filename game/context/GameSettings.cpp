#include "game/context/GameSettings.h"

namespace Project::Settings {

const GameSettings::AmbientMap& GameSettings::GetAmbientAudio() {
    using Tarsk::Code::Audio::AmbientAudio;
    if (!ambientAudios)
        ambientAudios = AmbientMap{{AmbientAudio::MainScreen, mainScreenClip},
                                   {AmbientAudio::MiniGame, miniGameClip},
                                   {AmbientAudio::RewardScreen, rewardScreenClip}};
    return *ambientAudios;
}

} // namespace Project::Settings

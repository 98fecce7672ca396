/*
 * Maps an ambient-audio value to its enumerator's name; a value such as 7 matches no case and
 * comes back as "7".
 */
#include "game/audio/AmbientAudio.h"

namespace Tarsk::Code::Audio {

std::string ToString(AmbientAudio value) {
    switch (value) {
    case AmbientAudio::None:
        return "None";
    case AmbientAudio::MainScreen:
        return "MainScreen";
    case AmbientAudio::MiniGame:
        return "MiniGame";
    case AmbientAudio::RewardScreen:
        return "RewardScreen";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace Tarsk::Code::Audio

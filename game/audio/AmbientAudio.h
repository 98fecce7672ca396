#pragma once
#include <cstdint>
#include <string>

namespace Tarsk::Code::Audio {

// The screen whose ambient track plays.
enum class AmbientAudio : std::int32_t {
    None = 0,
    MainScreen = 1,
    MiniGame = 2,
    RewardScreen = 3,
};

// The enumerator name; the number for a value outside the enumeration.
std::string ToString(AmbientAudio value);

} // namespace Tarsk::Code::Audio

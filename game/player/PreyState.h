#pragma once

namespace Tarsk::Model {

// A prey's state during the hunt: a combination of these bits (there is no empty state).
enum class PreyState {
    Idle = 1,
    Patrol = 2,
    Rush = 4,
    Dead = 8,
    Attack = 16,
    Scream = 32,
    Slowed = 64,
    Stunned = 128
};

constexpr PreyState operator|(PreyState a, PreyState b) {
    return static_cast<PreyState>(static_cast<int>(a) | static_cast<int>(b));
}

struct PreyStateExtensions {
    // At least one bit in common (not every bit of flag).
    static bool HasFlagFast(PreyState value, PreyState flag) {
        return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
    }
};

} // namespace Tarsk::Model

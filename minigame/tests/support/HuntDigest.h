#pragma once
// Test support for whole hunts: the digest of one frame of a hunt, bit for bit: each prey's position,
// hit points and state (in the order the flow created them), the barrier's hit points, the scoring
// sums, the hunt's phase and the player rig's rotation. Two runs of a hunt that agree on every frame's
// digest played the same hunt.
#include <cstdint>

namespace Tarsk::Controllers {
class PlayerController;
} // namespace Tarsk::Controllers

namespace Tarsk::Model {
class MinigameModel;
} // namespace Tarsk::Model

namespace Tarsk::Minigame::Testing {

class HuntDigest {
public:
    // FNV-1a over the bytes of every value, floats by their bit patterns.
    static std::uint64_t Of(const Model::MinigameModel& hunt, const Controllers::PlayerController* rig);
};

} // namespace Tarsk::Minigame::Testing

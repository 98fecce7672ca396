#pragma once
// Something to show the player once the main screen lets it: a reward to show and claim, a level-up.
#include <cstdint>

namespace Tarsk::Model {

enum class AsynchronousMessageType : std::int32_t { Reward = 0, LevelUp = 1 };

class IAsynchronousMessageModel {
public:
    virtual ~IAsynchronousMessageModel() = default;
    virtual AsynchronousMessageType Type() const = 0;
};

} // namespace Tarsk::Model

#pragma once
#include <memory>

#include "engine/tasks/Task.h"
#include "minigame/location/LightingPresetData.h"

namespace Tarsk::Systems {

// Runs one change of lighting preset over a duration in seconds; `from` may be none.
class ILightingPresetBlender {
public:
    virtual ~ILightingPresetBlender() = default;
    virtual Engine::Task<> Blend(std::shared_ptr<const LightingPresetData> from,
                                 std::shared_ptr<const LightingPresetData> to, float duration) = 0;
};

} // namespace Tarsk::Systems

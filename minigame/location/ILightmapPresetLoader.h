#pragma once
#include <memory>

#include "engine/tasks/Task.h"
#include "minigame/location/LightmapPresetData.h"

namespace Tarsk::Systems {

// Applies a lightmap set to the scene and takes the applied set away again.
class ILightmapPresetLoader {
public:
    virtual ~ILightmapPresetLoader() = default;
    virtual Engine::Task<> Load(std::shared_ptr<const LightmapPresetData> data) = 0;
    virtual Engine::Task<> Unload() = 0;
};

} // namespace Tarsk::Systems

/*
 * Replaces the applied lightmap set once the new one has loaded. If a texture fails, the exception
 * leaves at the co_await, before anything is applied or released.
 */
#include "minigame/location/LightmapPresetLoader_LoadAllUnloadAll.h"

#include "engine/base/Exceptions.h"

namespace Tarsk::Systems {

Engine::Task<> LightmapPresetLoader_LoadAllUnloadAll::Load(std::shared_ptr<const LightmapPresetData> data) {
    if (!data) throw Engine::ArgumentNullException("data");
    std::vector<Engine::LightmapData> present = Engine::LightmapSettings::lightmaps();
    Engine::Task<std::vector<Engine::LightmapData>> load = LoadAllTextures(data->lightmaps);
    std::vector<Engine::LightmapData> loaded = co_await load;
    Engine::LightmapSettings::SetLightmaps(std::move(loaded));
    Engine::Task<> release = UnloadAllTextures(std::move(present));
    co_await release;
    // Renderers take indices into the lightmap list, so the new list is set first.
    LoadRenderersInfo(*data);
    LoadLightProbes(*data);
}

} // namespace Tarsk::Systems

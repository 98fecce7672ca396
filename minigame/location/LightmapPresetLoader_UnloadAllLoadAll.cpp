/*
 * Clears and releases the applied lightmap set, then loads and applies the new one. If a texture
 * fails, the scene is left without lightmaps, as the old set is already gone.
 */
#include "minigame/location/LightmapPresetLoader_UnloadAllLoadAll.h"

#include "engine/base/Exceptions.h"

namespace Tarsk::Systems {

Engine::Task<> LightmapPresetLoader_UnloadAllLoadAll::Load(std::shared_ptr<const LightmapPresetData> data) {
    if (!data) throw Engine::ArgumentNullException("data");
    // Copied before the clearing, which would otherwise leave nothing to release.
    std::vector<Engine::LightmapData> present = Engine::LightmapSettings::lightmaps();
    Engine::LightmapSettings::SetLightmaps({});
    Engine::Task<> release = UnloadAllTextures(std::move(present));
    co_await release;
    Engine::Task<std::vector<Engine::LightmapData>> load = LoadAllTextures(data->lightmaps);
    std::vector<Engine::LightmapData> loaded = co_await load;
    Engine::LightmapSettings::SetLightmaps(std::move(loaded));
    LoadRenderersInfo(*data);
    LoadLightProbes(*data);
}

} // namespace Tarsk::Systems

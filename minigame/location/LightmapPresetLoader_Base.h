#pragma once
// What both lightmap loaders share: the lightmap textures are assets loaded by key through the
// template system and released through it; renderers and baked probes are applied from the set.
// The subclasses differ only in the order of freeing the old textures and loading the new ones.
#include <memory>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/render/LightmapSettings.h"
#include "game/context/TemplateSystem.h"
#include "minigame/location/ILightmapPresetLoader.h"

namespace Tarsk::Systems {

class LightmapPresetLoader_Base : public ILightmapPresetLoader {
public:
    explicit LightmapPresetLoader_Base(std::shared_ptr<TemplateSystem> templates);

    // Frees the textures of the lightmaps now applied, then sets the scene's lightmaps to none.
    Engine::Task<> Unload() override;

    // The loader's type name as the lighting system's log shows it.
    virtual const char* FullTypeName() const = 0;

    // Releases each lightmap's colour texture, then waits one frame (also for none).
    Engine::Task<> UnloadAllTextures(std::vector<Engine::LightmapData> lightmaps);
    // A new lightmap entry whose colour texture is the texture of that key.
    Engine::Task<Engine::LightmapData> LoadTextures(LightmapInfo info);
    // Every texture at once; the entries in the order of `infos`. When one fails, the textures that
    // did load are released again and the task fails with the first failure.
    Engine::Task<std::vector<Engine::LightmapData>> LoadAllTextures(std::vector<LightmapInfo> infos);
    static void LoadRenderersInfo(const LightmapPresetData& data);
    // Failures are logged, not thrown; an empty probe list is a warning.
    void LoadLightProbes(const LightmapPresetData& data);

protected:
    std::shared_ptr<Engine::Logger> logger;
    std::shared_ptr<TemplateSystem> templates;
};

} // namespace Tarsk::Systems

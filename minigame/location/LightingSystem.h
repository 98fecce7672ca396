#pragma once
// The hunt's lighting: holds the location's current lighting preset and changes it on request,
// loading the new preset's lightmap set and then blending the scene to it over one second; passes
// two render settings through to the pipeline; unloads its lightmaps when the hunt context stops.
//
// Changes run one after another: a change asked while another runs starts when that one ends, in
// call order, so the one blender and the one loader are never shared by two changes at once.
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/log/Logger.h"
#include "engine/render/PipelineAsset.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "game/context/System.h"
#include "game/context/TemplateSystem.h"
#include "minigame/location/LightingData.h"
#include "minigame/location/LightingPreset.h"
#include "minigame/location/LightingPresetBlender.h"
#include "minigame/location/LightmapPresetLoader_UnloadAllLoadAll.h"

namespace Tarsk::Systems {

class LocationSystem;

class LightingSystem : public System {
public:
    LightingSystem();

    Engine::Task<> LoadLightingPreset(std::string name);
    // Starts LoadLightingPreset without waiting for it.
    void SetLightingPreset(std::string name);
    // Both do nothing without a forward pipeline asset in force at set-up.
    void SetMaxAdditionalLightsPerObject(int count);
    void SetShadowDistance(float distance);
    void DebugLightingPresets() {}
    void ListLightingPresets() {}
    void OnLocationLoaded();

    const std::shared_ptr<LightingPreset>& CurrentLightingPreset() const { return currentLightingPreset; }
    const std::optional<std::string>& CurrentLightmapPreset() const { return currentLightmapPreset; }
    const std::shared_ptr<LightingPresetBlender>& Blender() const { return lightingPresetBlender; }
    const std::shared_ptr<LightmapPresetLoader_Base>& LightmapLoader() const { return lightmapPresetLoader; }

protected:
    Engine::Task<> InitImpl() override;
    Engine::Task<> StopImpl() override;

private:
    Engine::Task<> ChangeAfter(Engine::Task<> previous, std::string name);
    Engine::Task<> ChangePreset(std::string name);

    std::shared_ptr<Engine::Logger> logger;
    std::shared_ptr<TemplateSystem> templateSystem;
    Engine::Ref<Engine::ForwardPipelineAsset> renderPipelineAsset;
    std::shared_ptr<LightingPresetBlender> lightingPresetBlender;
    std::shared_ptr<LightmapPresetLoader_Base> lightmapPresetLoader;
    Engine::Ref<LightingData> lightingData;
    std::shared_ptr<LightingPreset> currentLightingPreset;
    std::optional<std::string> currentLightmapPreset;

    std::weak_ptr<LocationSystem> locationSystem;
    Engine::Subscription locationLoaded;
    Engine::Task<> lastChange; // the change that others queue behind
};

} // namespace Tarsk::Systems

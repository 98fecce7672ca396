/*
 * Changes the location's lighting by preset name, one change at a time. Each request is chained
 * behind the task of the request before it, then looks up its preset, brings the lightmaps in line
 * and runs the blend. The presets come from the location system, which is known after set-up but
 * hands over its lighting data only when it reports that the location has loaded.
 */
#include "minigame/location/LightingSystem.h"

#include "engine/base/Format.h"
#include "engine/log/LogManager.h"
#include "engine/render/GraphicsSettings.h"
#include "game/context/IContext.h"
#include "minigame/location/LocationSystem.h"

namespace Tarsk::Systems {

LightingSystem::LightingSystem() : logger(Engine::LogManager::GetLogger("LightingSystem")) {}

Engine::Task<> LightingSystem::InitImpl() {
    std::shared_ptr<IContext> context = Context();
    if (context) templateSystem = context->Get<TemplateSystem>();
    // The cast leaves the reference empty when the pipeline in force is of another kind, which is
    // why the two setters at the end test it.
    renderPipelineAsset = Engine::GraphicsSettings::currentRenderPipeline().Cast<Engine::ForwardPipelineAsset>();
    lightingPresetBlender = std::make_shared<LightingPresetBlender>(templateSystem);
    lightmapPresetLoader = std::make_shared<LightmapPresetLoader_UnloadAllLoadAll>(templateSystem);
    if (context)
        if (auto location = context->Get<LocationSystem>()) {
            locationLoaded = location->loaded.Subscribe(this, &LightingSystem::OnLocationLoaded);
            // The location system is held weakly, so this system doesn't keep it alive.
            locationSystem = location;
        }
    co_return;
}

Engine::Task<> LightingSystem::StopImpl() {
    // The unload is started but not awaited, so stopping doesn't wait for it. The loader is absent
    // if set-up never ran.
    if (lightmapPresetLoader) lightmapPresetLoader->Unload().Forget();
    locationLoaded.Reset();
    locationSystem.reset();
    co_return;
}

void LightingSystem::OnLocationLoaded() {
    if (auto location = locationSystem.lock()) lightingData = location->LightingData;
}

void LightingSystem::SetLightingPreset(std::string name) { LoadLightingPreset(std::move(name)).Forget(); }

Engine::Task<> LightingSystem::LoadLightingPreset(std::string name) {
    // The last task is the tail of the queue. For requests A, B and C, B waits for A and C waits
    // for B, so C needs no knowledge of A.
    Engine::Task<> previous = lastChange;
    Engine::Task<> change = ChangeAfter(previous, std::move(name));
    lastChange = change;
    return change;
}

Engine::Task<> LightingSystem::ChangeAfter(Engine::Task<> previous, std::string name) {
    // The change may be suspended for a long time, and this reference keeps the system alive until
    // it ends.
    std::shared_ptr<System> keepAlive = weak_from_this().lock();
    if (!previous.IsCompleted()) {
        try {
            co_await previous;
        } catch (...) {
            // The earlier change reports its own failure to its caller.
        }
    }
    Engine::Task<> change = ChangePreset(std::move(name));
    co_await change;
}

Engine::Task<> LightingSystem::ChangePreset(std::string name) {
    // This is the case for a change that runs before the location has loaded.
    if (!lightingData) {
        logger->Error("LightingData object is null.");
        co_return;
    }
    std::shared_ptr<const LightingPresetData> newPreset = lightingData->GetLightingPresetData(name);
    if (!newPreset) {
        std::string line = "Lighting preset <";
        line += name;
        line += "> does not exist.";
        logger->Error(line);
        co_return;
    }
    std::shared_ptr<const LightmapPresetData> lightmap = lightingData->GetLightmapPresetData(newPreset->lightmapName);
    if (!lightmap) {
        std::string line = "Lightmap <";
        line += newPreset->lightmapName;
        line += "> does not exist.";
        logger->Warn(line);
    }
    std::shared_ptr<const LightingPresetData> oldPreset =
        currentLightingPreset ? currentLightingPreset->Data() : nullptr;
    // Asking for the preset already in place ends here, before the lightmaps or the scene are
    // touched.
    if (oldPreset && oldPreset->name == name) co_return;

    // Until Blend sets its new target, the blender's Data is still the target of its previous run,
    // or none on the first.
    currentLightingPreset = lightingPresetBlender;
    if (lightmap) {
        if (lightmap->name != currentLightmapPreset) {
            logger->Info(Engine::Format("Loading lightmap <{0}> using {1}", lightmap->name,
                                        lightmapPresetLoader->FullTypeName()));
            Engine::Task<> load = lightmapPresetLoader->Load(lightmap);
            co_await load;
            // The name is noted only after the load has ended, so a load that throws is not
            // recorded as applied. A later preset with the same lightmap name skips the load.
            currentLightmapPreset = lightmap->name;
        }
    } else {
        logger->Info("Unloading lightmaps.");
        Engine::Task<> unload = lightmapPresetLoader->Unload();
        co_await unload;
        currentLightmapPreset.reset();
    }

    std::string line = "Loading lighting preset <";
    line += newPreset->name;
    line += ">";
    logger->Info(line);
    Engine::Task<> blend = lightingPresetBlender->Blend(oldPreset, newPreset, 1.0f);
    co_await blend;
    // The result is wrapped in a plain preset, so the blender can be given a new target without
    // altering this one.
    currentLightingPreset = std::make_shared<LightingPreset>(lightingPresetBlender->Data());
}

void LightingSystem::SetMaxAdditionalLightsPerObject(int count) {
    if (renderPipelineAsset) renderPipelineAsset->SetMaxAdditionalLightsCount(count);
}

void LightingSystem::SetShadowDistance(float distance) {
    if (renderPipelineAsset) renderPipelineAsset->SetShadowDistance(distance);
}

} // namespace Tarsk::Systems

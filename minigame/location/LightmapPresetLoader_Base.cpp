/*
 * Loads, releases and applies the parts of a lightmap set for the loaders built on it. Textures
 * come from the template system as tasks, are gathered into one list and go back through the same
 * system. Renderer placement and light probes are then written from the stored set. A texture
 * failure reaches the caller through the task, while a probe failure ends in the log.
 */
#include "minigame/location/LightmapPresetLoader_Base.h"

#include <exception>

#include "engine/base/Exceptions.h"
#include "engine/log/LogManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"

namespace Tarsk::Systems {

LightmapPresetLoader_Base::LightmapPresetLoader_Base(std::shared_ptr<TemplateSystem> templates)
    : logger(Engine::LogManager::GetLogger("LightingSystem")), templates(std::move(templates)) {}

Engine::Task<> LightmapPresetLoader_Base::Unload() {
    std::vector<Engine::LightmapData> present = Engine::LightmapSettings::lightmaps();
    Engine::Task<> release = UnloadAllTextures(std::move(present));
    co_await release;
    Engine::LightmapSettings::SetLightmaps({});
}

// Taking the list by value lets the coroutine own its entries across the wait, whatever becomes of
// the scene's own list.
Engine::Task<> LightmapPresetLoader_Base::UnloadAllTextures(std::vector<Engine::LightmapData> lightmaps) {
    for (const auto& lightmap : lightmaps)
        if (lightmap.lightmapColor && templates) templates->ReleaseAsset(lightmap.lightmapColor);
    Engine::Task<> frame = Engine::NextFrame();
    co_await frame;
}

// A completion source rather than a coroutine: GCC 12 reports a false maybe-uninitialized for
// coroutine results holding weak handles (see engine/assets/Assets.h).
Engine::Task<Engine::LightmapData> LightmapPresetLoader_Base::LoadTextures(LightmapInfo info) {
    Engine::TaskCompletionSource<Engine::LightmapData> source;
    // The error travels in the task instead of being thrown here, so LoadAllTextures meets it at
    // its co_await like any other failed load.
    if (!templates) {
        source.TrySetException(std::make_exception_ptr(Engine::NullReferenceException()));
        return source.Task();
    }
    Engine::Task<Engine::Ref<Engine::Texture2D>> load = templates->LoadAsset<Engine::Texture2D>(info.lightmapColorId);
    auto* state = load.state().get();
    load.OnCompleted([source, state]() mutable {
        // A null state counts as success and gives an entry without a texture.
        if (!state || state->status() == Engine::TaskStatus::Succeeded) {
            Engine::LightmapData lightmap;
            if (state) lightmap.lightmapColor = state->Get();
            source.TrySetResult(lightmap);
        } else {
            source.TrySetException(state->error());
        }
    });
    return source.Task();
}

Engine::Task<std::vector<Engine::LightmapData>> LightmapPresetLoader_Base::LoadAllTextures(
    std::vector<LightmapInfo> infos) {
    std::vector<Engine::Task<Engine::LightmapData>> loads;
    loads.reserve(infos.size());
    // All loads are started before the first is awaited, so none waits for another to finish.
    for (const auto& info : infos) loads.push_back(LoadTextures(info));
    std::vector<Engine::LightmapData> lightmaps;
    std::exception_ptr failure;
    // Awaiting in list order keeps entry i matched to infos[i], which the renderers' stored
    // lightmapIndex relies on. The loop goes on after a failure so that later textures are
    // collected too: if the second of three fails, the first and third are released and the
    // second's exception is rethrown.
    for (auto& load : loads) {
        try {
            Engine::LightmapData lightmap = co_await load;
            lightmaps.push_back(lightmap);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    // `templates` needs no null check here: without it every load fails and `lightmaps` is empty.
    if (failure) {
        // Nothing holds a half-loaded set, so give its textures back.
        for (const auto& lightmap : lightmaps)
            if (lightmap.lightmapColor) templates->ReleaseAsset(lightmap.lightmapColor);
        std::rethrow_exception(failure);
    }
    co_return lightmaps;
}

void LightmapPresetLoader_Base::LoadRenderersInfo(const LightmapPresetData& data) {
    for (const auto& info : data.renderersInfo) info.Deserialize();
}

void LightmapPresetLoader_Base::LoadLightProbes(const LightmapPresetData& data) {
    try {
        if (!data.bakedProbes.empty()) {
            Engine::Ref<Engine::LightProbes> probes = Engine::LightmapSettings::lightProbes();
            // Thrown only to reach the handler below, which logs it with the set's name.
            if (!probes) throw Engine::NullReferenceException();
            probes->SetBakedProbes(data.bakedProbes);
        } else {
            std::string line = "Something might be wrong with baked probes from lightmap <";
            line += data.name;
            line += ">";
            logger->Warn(line);
        }
    } catch (const std::exception& e) {
        std::string line = "Couldn't load light probes for lightmap ";
        line += data.name;
        line += ". Message: ";
        line += e.what();
        logger->Error(line);
    }
}

} // namespace Tarsk::Systems

/*
 * Turns a pair of presets into one list of tasks and waits for all of them. Each entry of the new
 * preset gets its own item blender, and the identities of its lights and probes are noted on the
 * way. The old preset's lists are then checked against those identities to find what has to be
 * switched off.
 */
#include "minigame/location/LightingPresetBlender.h"

#include <algorithm>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/log/LogManager.h"
#include "minigame/location/BlendTiming.h"
#include "minigame/location/EnvironmentBlender.h"
#include "minigame/location/LightBlender.h"
#include "minigame/location/ReflectionProbeBlender.h"
#include "minigame/location/TransformBlender.h"

namespace Tarsk::Systems {

namespace {

// Starts the item's blend; the blender lives in the task's frame until the blend ends.
template <class Blender, class... Args>
Engine::Task<> RunBlender(float duration, Args... args) {
    // The arguments arrive by value and are moved into the blender, so the item doesn't refer back
    // to the caller's loop variable or to the preset.
    auto blender = std::make_shared<Blender>(std::move(args)...);
    Engine::Task<> blend = blender->Blend(duration);
    co_await blend;
}

bool Contains(const std::vector<const void*>& identities, const void* identity) {
    return std::find(identities.begin(), identities.end(), identity) != identities.end();
}

} // namespace

LightingPresetBlender::LightingPresetBlender(std::shared_ptr<TemplateSystem> templates)
    : LightingPreset(nullptr), logger(Engine::LogManager::GetLogger("LightingSystem")),
      templates(std::move(templates)) {}

Engine::Task<> LightingPresetBlender::Blend(std::shared_ptr<const LightingPresetData> from,
                                            std::shared_ptr<const LightingPresetData> to, float duration) {
    if (!to) throw Engine::ArgumentNullException("to");
    // A captured start holds every active light and probe of the scene, so those the new preset
    // doesn't list are switched off as well.
    if (!from) {
        auto captured = std::make_shared<LightingPresetData>();
        captured->StoreCurrentSceneState();
        from = std::move(captured);
    }
    std::string line = "Blending between lighting presets: ";
    line += from->name;
    line += " to ";
    line += to->name;
    logger->Info(line);
    // Both ends are recorded before the first item blender is created, so From and Data already
    // describe this change when the items run.
    from_ = from;
    SetData(to);

    std::vector<Engine::Task<>> tasks;
    std::vector<const void*> lights;
    std::vector<const void*> probes;
    for (const auto& light : to->lights) {
        lights.push_back(light.light.identity());
        tasks.push_back(RunBlender<LightBlender>(duration, light));
    }
    for (const auto& placement : to->lightsTransforms) tasks.push_back(RunBlender<TransformBlender>(duration, placement));
    for (const auto& probe : to->reflectionProbes) {
        probes.push_back(probe.reflectionProbe.identity());
        tasks.push_back(RunBlender<ReflectionProbeBlender>(duration, probe, templates));
    }
    for (const auto& placement : to->reflectionProbesTransforms)
        tasks.push_back(RunBlender<TransformBlender>(duration, placement));
    tasks.push_back(RunBlender<EnvironmentBlender>(duration, to->environmentData));
    // With lights A and B in the old preset and B and C in the new, B and C blend to their new
    // records and only A is handled here. References whose light is gone are skipped.
    for (const auto& light : from->lights) {
        if (!light.light || Contains(lights, light.light.identity())) continue;
        // The switch-off works on a copy because the old preset is const and shared. Only the
        // component flag changes: the light blends towards its old values and is disabled at the
        // end, while the object's flag keeps its recorded value.
        LightData off = light;
        off.isComponentEnabled = false;
        tasks.push_back(RunBlender<LightBlender>(duration, std::move(off)));
    }
    for (const auto& probe : from->reflectionProbes) {
        if (!probe.reflectionProbe || Contains(probes, probe.reflectionProbe.identity())) continue;
        ReflectionProbeData off = probe;
        off.isComponentEnabled = false;
        tasks.push_back(RunBlender<ReflectionProbeBlender>(duration, std::move(off), templates));
    }
    Engine::Task<> all = BlendTiming::AwaitAll(std::move(tasks));
    co_await all;
}

} // namespace Tarsk::Systems

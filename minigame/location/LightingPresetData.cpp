/*
 * Fills a preset from the lights, reflection probes and render settings of the open scenes. Lights
 * and probes are each stored as two parallel lists, settings and placements, built in one pass so
 * that equal indexes belong to the same object.
 */
#include "minigame/location/LightingPresetData.h"

#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/SceneObject.h"

namespace Tarsk::Systems {

bool PresetsEqual(const LightingPresetData* a, const LightingPresetData* b) {
    // Two null pointers give true and one null gives false, so the names are read only when both
    // presets exist.
    if (!a || !b) return !a && !b;
    return a->name == b->name;
}

void LightingPresetData::StoreLights() {
    // Both lists are emptied together, so a second capture replaces the first and the indexes stay
    // paired.
    lights.clear();
    lightsTransforms.clear();
    for (const auto& light : Engine::Object::FindObjectsOfType<Engine::Light>()) {
        lights.push_back(LightData::Capture(light));
        lightsTransforms.push_back(TransformData::Capture(light->transform()));
    }
}

void LightingPresetData::StoreReflectionProbes() {
    reflectionProbes.clear();
    reflectionProbesTransforms.clear();
    for (const auto& probe : Engine::Object::FindObjectsOfType<Engine::ReflectionProbe>()) {
        reflectionProbes.push_back(ReflectionProbeData::Capture(probe));
        reflectionProbesTransforms.push_back(TransformData::Capture(probe->transform()));
    }
}

void LightingPresetData::StoreEnvironmentSettings() { environmentData = EnvironmentData::StoreCurrentSceneState(); }

// The name and lightmap name are left as they are, so capturing into a new preset gives one with
// empty names.
void LightingPresetData::StoreCurrentSceneState() {
    StoreLights();
    StoreReflectionProbes();
    StoreEnvironmentSettings();
}

} // namespace Tarsk::Systems

// The stored fields of LightingPresetData's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::LightingPresetData, name, lightmapName, lights, lightsTransforms,
                     reflectionProbes, reflectionProbesTransforms, environmentData)

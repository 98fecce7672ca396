#pragma once
// One lighting preset of a location: every light and reflection probe with its placement, the
// scene-wide settings, and the name of the lightmap set that belongs to it. A preset's identity is
// its name: equality, hash and text form go by it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "minigame/location/EnvironmentData.h"
#include "minigame/location/LightData.h"
#include "minigame/location/ReflectionProbeData.h"
#include "minigame/location/TransformData.h"

namespace Tarsk::Systems {

class LightingPresetData {
public:
    std::string name;
    std::string lightmapName;
    std::vector<LightData> lights;
    std::vector<TransformData> lightsTransforms;
    std::vector<ReflectionProbeData> reflectionProbes;
    std::vector<TransformData> reflectionProbesTransforms;
    EnvironmentData environmentData;

    // The active lights of the open scenes and their placements, in the same order.
    void StoreLights();
    // The active reflection probes of the open scenes and their placements, in the same order.
    void StoreReflectionProbes();
    void StoreEnvironmentSettings();
    // The scene's present lighting.
    void StoreCurrentSceneState();

    std::string ToString() const { return name; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(name); }

    ENGINE_DECLARE_FIELDS(LightingPresetData)
};

// Both absent, or both present with the same name (ordinal); present never equals absent.
bool PresetsEqual(const LightingPresetData* a, const LightingPresetData* b);
inline bool operator==(const LightingPresetData& a, const LightingPresetData& b) { return a.name == b.name; }

} // namespace Tarsk::Systems

template <> struct std::hash<Tarsk::Systems::LightingPresetData> {
    std::size_t operator()(const Tarsk::Systems::LightingPresetData& preset) const { return preset.GetHashCode(); }
};

/*
 * Finds a preset or lightmap set by name with a scan from the front of the list, so when a name
 * occurs twice the later entry is never returned.
 */
#include "minigame/location/LightingData.h"

namespace Tarsk::Systems {

std::shared_ptr<const LightingPresetData> LightingData::GetLightingPresetData(std::string_view name) const {
    for (const auto& preset : lightingPresets)
        if (preset.name == name) return std::make_shared<const LightingPresetData>(preset);
    return nullptr;
}

// LightingSystem answers none here by unloading the lightmaps, whereas none from the lighting
// lookup ends the change.
std::shared_ptr<const LightmapPresetData> LightingData::GetLightmapPresetData(std::string_view name) const {
    for (const auto& preset : lightmapPresets)
        if (preset.name == name) return std::make_shared<const LightmapPresetData>(preset);
    return nullptr;
}

} // namespace Tarsk::Systems

// The stored fields of LightingData's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Systems::LightingData, Engine::Behaviour, lightingPresets, lightmapPresets)

#pragma once
// The lighting presets and baked lightmap sets of a location scene. A system of the scene, so the
// context registers it when the location loads.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/context/ISystem.h"
#include "minigame/location/LightingPresetData.h"
#include "minigame/location/LightmapPresetData.h"

namespace Tarsk::Systems {

class LightingData : public Engine::Behaviour, public virtual ISystem {
public:
    LightingData() = default;

    std::vector<LightingPresetData> lightingPresets;
    std::vector<LightmapPresetData> lightmapPresets;

    // A copy of the first entry of that name (ordinal), none when there is none; the copy keeps a
    // running change independent of later edits of the lists.
    std::shared_ptr<const LightingPresetData> GetLightingPresetData(std::string_view name) const;
    std::shared_ptr<const LightmapPresetData> GetLightmapPresetData(std::string_view name) const;

    ENGINE_DECLARE_FIELDS(LightingData)
};

} // namespace Tarsk::Systems

namespace Tarsk::Controllers {
// The location system takes the component from here.
using Systems::LightingData;
} // namespace Tarsk::Controllers

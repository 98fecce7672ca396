#pragma once
// The lightmap loader that loads the new set's textures before it frees the old ones: the old set
// stays applied until the new one is ready, and both are held meanwhile.
#include "minigame/location/LightmapPresetLoader_Base.h"

namespace Tarsk::Systems {

class LightmapPresetLoader_LoadAllUnloadAll : public LightmapPresetLoader_Base {
public:
    using LightmapPresetLoader_Base::LightmapPresetLoader_Base;

    static constexpr const char* TypeName = "Tarsk.Systems.LightmapPresetLoader_LoadAllUnloadAll";
    const char* FullTypeName() const override { return TypeName; }

    Engine::Task<> Load(std::shared_ptr<const LightmapPresetData> data) override;
};

} // namespace Tarsk::Systems

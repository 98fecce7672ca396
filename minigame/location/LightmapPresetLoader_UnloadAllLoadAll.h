#pragma once
// The lightmap loader that frees the old set's textures before it loads the new one: the scene
// renders without lightmaps meanwhile and never holds two sets.
#include "minigame/location/LightmapPresetLoader_Base.h"

namespace Tarsk::Systems {

class LightmapPresetLoader_UnloadAllLoadAll : public LightmapPresetLoader_Base {
public:
    using LightmapPresetLoader_Base::LightmapPresetLoader_Base;

    static constexpr const char* TypeName = "Tarsk.Systems.LightmapPresetLoader_UnloadAllLoadAll";
    const char* FullTypeName() const override { return TypeName; }

    Engine::Task<> Load(std::shared_ptr<const LightmapPresetData> data) override;
};

} // namespace Tarsk::Systems

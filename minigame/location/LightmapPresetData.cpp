/*
 * Turns live lighting state into storable records and back: the Capture functions read a lightmap
 * or renderer into plain fields, and Deserialize writes a renderer's fields back to it.
 */
#include "minigame/location/LightmapPresetData.h"

namespace Tarsk::Systems {

LightmapInfo LightmapInfo::Capture(const Engine::LightmapData& lightmap) {
    LightmapInfo info;
    // Only the texture's name is kept, which later serves as the key to load it by.
    if (lightmap.lightmapColor) info.lightmapColorId = lightmap.lightmapColor->name();
    return info;
}

RendererInfo RendererInfo::Capture(const Engine::Ref<Engine::Renderer>& renderer) {
    RendererInfo info;
    info.renderer = renderer;
    // A null renderer still yields a record, with index -1 and scale-offset (1, 1, 0, 0).
    if (!renderer) return info;
    info.lightmapIndex = renderer->lightmapIndex();
    info.lightmapOffsetScale = renderer->lightmapScaleOffset();
    return info;
}

void RendererInfo::Deserialize() const {
    if (!renderer) return;
    renderer->SetLightmapIndex(lightmapIndex);
    if (!renderer->isPartOfStaticBatch()) renderer->SetLightmapScaleOffset(lightmapOffsetScale);
}

} // namespace Tarsk::Systems

// The stored fields of LightmapPresetData's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::LightmapInfo, lightmapColorId)
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::RendererInfo, renderer, lightmapIndex, lightmapOffsetScale)
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::LightmapPresetData, name, lightmapsMode, lightmaps, renderersInfo, bakedProbes)

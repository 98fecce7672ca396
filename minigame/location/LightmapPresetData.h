#pragma once
// One baked lightmap set of a location: the lightmap textures (by asset key), where each static
// renderer samples them, and the baked light-probe coefficients.
#include <string>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SphericalHarmonics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace Tarsk::Systems {

struct LightmapInfo {
    // The asset key of the lightmap's colour texture; empty when it had none.
    std::string lightmapColorId;

    static LightmapInfo Capture(const Engine::LightmapData& lightmap);

    ENGINE_DECLARE_FIELDS(LightmapInfo)
};

struct RendererInfo {
    Engine::Ref<Engine::Renderer> renderer;
    int lightmapIndex = -1;
    // Scale and offset of the renderer's region within its lightmap, in the engine's order.
    Engine::Vector4 lightmapOffsetScale{1, 1, 0, 0};

    static RendererInfo Capture(const Engine::Ref<Engine::Renderer>& renderer);
    // Nothing once the renderer is gone; a statically batched renderer keeps the scale-offset baked
    // into its batch and takes only the index.
    void Deserialize() const;

    ENGINE_DECLARE_FIELDS(RendererInfo)
};

class LightmapPresetData {
public:
    std::string name;
    // Stored with the set; no loader applies it.
    Engine::LightmapsMode lightmapsMode = Engine::LightmapsMode::NonDirectional;
    std::vector<LightmapInfo> lightmaps;
    std::vector<RendererInfo> renderersInfo;
    std::vector<Engine::SphericalHarmonics> bakedProbes;

    ENGINE_DECLARE_FIELDS(LightmapPresetData)
};

} // namespace Tarsk::Systems

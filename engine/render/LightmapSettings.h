#pragma once
// The scene's lightmaps and light probes as one record for the running game (headless scenes are built
// by code). Loading a scene does not change it; the test reset empties it.
#include <vector>

#include "engine/render/LightProbes.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

struct LightmapData {
    Ref<Texture2D> lightmapColor;
    Ref<Texture2D> lightmapDir;
    Ref<Texture2D> shadowMask;
};

class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> lightmaps);
    static LightmapsMode lightmapsMode();
    static void SetLightmapsMode(LightmapsMode mode);
    // None in a scene without probes.
    static Ref<LightProbes> lightProbes();
    static void SetLightProbes(const Ref<LightProbes>& probes);
};

} // namespace Engine

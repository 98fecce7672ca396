#pragma once
// The scene-wide render settings (sky, ambient light, fog) as one record for the running game: set
// values read back, nothing is drawn. Loading a scene does not change them; the test reset restores
// the engine defaults.
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SphericalHarmonics.h"

namespace Engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static Ref<Material> skybox();
    static void SetSkybox(const Ref<Material>& material);
    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode mode);
    static SphericalHarmonics ambientProbe();
    static void SetAmbientProbe(const SphericalHarmonics& probe);
    static Color ambientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static Color ambientGroundColor();
    static void SetAmbientGroundColor(const Color& color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static bool fog();
    static void SetFog(bool on);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static Color subtractiveShadowColor();
    static void SetSubtractiveShadowColor(const Color& color);
};

} // namespace Engine

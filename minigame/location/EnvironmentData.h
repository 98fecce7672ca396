#pragma once
// The scene-wide render settings of a lighting preset: sky, ambient light and fog.
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SphericalHarmonics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace Tarsk::Systems {

struct EnvironmentData {
    Engine::Ref<Engine::Material> skybox;
    Engine::Color ambientEquatorColor;
    Engine::Color ambientGroundColor;
    float ambientIntensity = 0;
    Engine::Color ambientLight;
    Engine::AmbientMode ambientMode = Engine::AmbientMode::Skybox;
    Engine::SphericalHarmonics ambientProbe;
    Engine::Color ambientSkyColor;
    bool fog = false;
    Engine::FogMode fogMode = Engine::FogMode::Linear;
    Engine::Color fogColor;
    float fogDensity = 0;
    float fogEndDistance = 0;
    float fogStartDistance = 0;
    Engine::Color subtractiveShadowColor;

    // The present scene-wide settings.
    static EnvironmentData StoreCurrentSceneState();
    // Sets all fifteen settings in declaration order.
    void Deserialize() const;

    ENGINE_DECLARE_FIELDS(EnvironmentData)
};

} // namespace Tarsk::Systems

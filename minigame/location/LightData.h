#pragma once
// One light of a lighting preset: the light it describes and every setting it had when captured.
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace Tarsk::Systems {

struct LightData {
    Engine::Ref<Engine::Light> light;
    // The light's object's own flag, not its parents'.
    bool isObjectActive = false;
    bool isComponentEnabled = false;
    Engine::LightType type = Engine::LightType::Point;
    Engine::Color color;
    float intensity = 0;
    float bounceIntensity = 0;
    Engine::LightShadows shadows = Engine::LightShadows::None;
    float shadowStrength = 0;
    float shadowNearPlane = 0;
    Engine::LightRenderMode renderMode = Engine::LightRenderMode::Auto;
    int cullingMask = 0;
    float range = 0;
    float spotAngle = 0;
    float innerSpotAngle = 0;
    Engine::LightShape shape = Engine::LightShape::Cone;

    static LightData Capture(const Engine::Ref<Engine::Light>& light);
    // Sets the flags, then every other value in declaration order; nothing once the light is gone.
    void Deserialize() const;

    ENGINE_DECLARE_FIELDS(LightData)
};

} // namespace Tarsk::Systems

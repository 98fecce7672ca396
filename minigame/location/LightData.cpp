/*
 * Reads one light's settings into a record and writes them back to the same light. The record
 * carries the reference to its light, so applying it needs no lookup. LightBlender uses the write
 * for immediate blends and takes single fields from the record for timed ones.
 */
#include "minigame/location/LightData.h"

#include "engine/scene/SceneObject.h"

namespace Tarsk::Systems {

LightData LightData::Capture(const Engine::Ref<Engine::Light>& light) {
    LightData data;
    data.light = light;
    // Without a light the record keeps its defaults, both flags false and the reference empty, and
    // applying it later does nothing.
    if (!light) return data;
    // A light under an inactive parent still records true when its own flag is set, so writing the
    // record back doesn't switch the child off by itself.
    data.isObjectActive = light->sceneObject()->activeSelf();
    data.isComponentEnabled = light->enabled();
    data.type = light->type();
    data.color = light->color();
    data.intensity = light->intensity();
    data.bounceIntensity = light->bounceIntensity();
    data.shadows = light->shadows();
    data.shadowStrength = light->shadowStrength();
    data.shadowNearPlane = light->shadowNearPlane();
    data.renderMode = light->renderMode();
    data.cullingMask = light->cullingMask();
    data.range = light->range();
    data.spotAngle = light->spotAngle();
    data.innerSpotAngle = light->innerSpotAngle();
    data.shape = light->shape();
    return data;
}

void LightData::Deserialize() const {
    if (!light) return;
    light->sceneObject()->SetActive(isObjectActive);
    light->SetEnabled(isComponentEnabled);
    light->SetType(type);
    light->SetColor(color);
    light->SetIntensity(intensity);
    light->SetBounceIntensity(bounceIntensity);
    light->SetShadows(shadows);
    light->SetShadowStrength(shadowStrength);
    light->SetShadowNearPlane(shadowNearPlane);
    light->SetRenderMode(renderMode);
    light->SetCullingMask(cullingMask);
    light->SetRange(range);
    light->SetSpotAngle(spotAngle);
    light->SetInnerSpotAngle(innerSpotAngle);
    light->SetShape(shape);
}

} // namespace Tarsk::Systems

// The stored fields of LightData's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::LightData, light, isObjectActive, isComponentEnabled, type, color, intensity,
                     bounceIntensity, shadows, shadowStrength, shadowNearPlane, renderMode, cullingMask, range,
                     spotAngle, innerSpotAngle, shape)

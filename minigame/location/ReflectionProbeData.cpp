/*
 * Copies a probe's settings into a plain record and writes them back to the same probe. Capture
 * and Deserialize mirror each other field by field, except for the texture, which is captured by
 * name and not restored here. A new setting therefore has to be added to both methods, to the
 * field list at the end and to the timed path of the blender.
 */
#include "minigame/location/ReflectionProbeData.h"

#include "engine/scene/SceneObject.h"

namespace Tarsk::Systems {

ReflectionProbeData ReflectionProbeData::Capture(const Engine::Ref<Engine::ReflectionProbe>& probe) {
    ReflectionProbeData data;
    data.reflectionProbe = probe;
    // The record then keeps its default values and an empty reference, which makes a later
    // Deserialize do nothing.
    if (!probe) return data;
    data.isObjectActive = probe->sceneObject()->activeSelf();
    data.isComponentEnabled = probe->enabled();
    data.importance = probe->importance();
    data.intensity = probe->intensity();
    data.size = probe->size();
    data.center = probe->center();
    data.resolution = probe->resolution();
    data.hdr = probe->hdr();
    data.shadowDistance = probe->shadowDistance();
    data.clearFlags = probe->clearFlags();
    data.backgroundColor = probe->backgroundColor();
    data.cullingMask = probe->cullingMask();
    data.nearClipPlane = probe->nearClipPlane();
    data.farClipPlane = probe->farClipPlane();
    // The blender later uses this name as the asset id to load, so a texture's name has to match
    // its id in the template system.
    if (auto texture = probe->bakedTexture()) data.bakedTextureId = texture->name();
    return data;
}

void ReflectionProbeData::Deserialize() const {
    if (!reflectionProbe) return;
    // The flags are written as recorded, and the other settings follow even when the probe ends up
    // off.
    reflectionProbe->sceneObject()->SetActive(isObjectActive);
    reflectionProbe->SetEnabled(isComponentEnabled);
    reflectionProbe->SetImportance(importance);
    reflectionProbe->SetIntensity(intensity);
    reflectionProbe->SetSize(size);
    reflectionProbe->SetCenter(center);
    reflectionProbe->SetResolution(resolution);
    reflectionProbe->SetHdr(hdr);
    reflectionProbe->SetShadowDistance(shadowDistance);
    reflectionProbe->SetClearFlags(clearFlags);
    reflectionProbe->SetBackgroundColor(backgroundColor);
    reflectionProbe->SetCullingMask(cullingMask);
    reflectionProbe->SetNearClipPlane(nearClipPlane);
    reflectionProbe->SetFarClipPlane(farClipPlane);
}

} // namespace Tarsk::Systems

// The stored fields of ReflectionProbeData's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::ReflectionProbeData, reflectionProbe, isObjectActive, isComponentEnabled,
                     importance, intensity, size, center, resolution, hdr, shadowDistance, clearFlags, backgroundColor,
                     cullingMask, nearClipPlane, farClipPlane, bakedTextureId)

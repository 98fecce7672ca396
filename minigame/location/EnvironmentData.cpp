/*
 * Copies the scene-wide render settings into a record and writes a record back. Both directions
 * work on plain values held in the record, so a captured state can be kept and applied later. The
 * two functions mirror each other: a setting survives the round trip only when it is read in one
 * and written in the other.
 */
#include "minigame/location/EnvironmentData.h"

namespace Tarsk::Systems {

using Engine::RenderSettings;

// Every field's default is overwritten here, so the result describes the whole present state. The
// sky is kept as a Ref to the material, not as a copy of the material's properties.
EnvironmentData EnvironmentData::StoreCurrentSceneState() {
    EnvironmentData data;
    data.skybox = RenderSettings::skybox();
    data.ambientEquatorColor = RenderSettings::ambientEquatorColor();
    data.ambientGroundColor = RenderSettings::ambientGroundColor();
    data.ambientIntensity = RenderSettings::ambientIntensity();
    data.ambientLight = RenderSettings::ambientLight();
    data.ambientMode = RenderSettings::ambientMode();
    data.ambientProbe = RenderSettings::ambientProbe();
    data.ambientSkyColor = RenderSettings::ambientSkyColor();
    data.fog = RenderSettings::fog();
    data.fogMode = RenderSettings::fogMode();
    data.fogColor = RenderSettings::fogColor();
    data.fogDensity = RenderSettings::fogDensity();
    data.fogEndDistance = RenderSettings::fogEndDistance();
    data.fogStartDistance = RenderSettings::fogStartDistance();
    data.subtractiveShadowColor = RenderSettings::subtractiveShadowColor();
    return data;
}

// There is no notion of an unset field: a record that was never filled writes its defaults too,
// which means fog off and an ambient intensity of 0.
void EnvironmentData::Deserialize() const {
    RenderSettings::SetSkybox(skybox);
    RenderSettings::SetAmbientEquatorColor(ambientEquatorColor);
    RenderSettings::SetAmbientGroundColor(ambientGroundColor);
    RenderSettings::SetAmbientIntensity(ambientIntensity);
    RenderSettings::SetAmbientLight(ambientLight);
    RenderSettings::SetAmbientMode(ambientMode);
    RenderSettings::SetAmbientProbe(ambientProbe);
    RenderSettings::SetAmbientSkyColor(ambientSkyColor);
    RenderSettings::SetFog(fog);
    RenderSettings::SetFogMode(fogMode);
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetFogDensity(fogDensity);
    RenderSettings::SetFogEndDistance(fogEndDistance);
    RenderSettings::SetFogStartDistance(fogStartDistance);
    RenderSettings::SetSubtractiveShadowColor(subtractiveShadowColor);
}

} // namespace Tarsk::Systems

// The stored fields of EnvironmentData's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::EnvironmentData, skybox, ambientEquatorColor, ambientGroundColor,
                     ambientIntensity, ambientLight, ambientMode, ambientProbe, ambientSkyColor, fog, fogMode, fogColor,
                     fogDensity, fogEndDistance, fogStartDistance, subtractiveShadowColor)

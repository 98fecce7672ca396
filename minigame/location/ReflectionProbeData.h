#pragma once
// One reflection probe of a lighting preset: the probe it describes, its settings when captured and
// the name of the baked cube texture it showed.
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace Tarsk::Systems {

struct ReflectionProbeData {
    Engine::Ref<Engine::ReflectionProbe> reflectionProbe;
    bool isObjectActive = false;
    bool isComponentEnabled = false;
    int importance = 0;
    float intensity = 0;
    Engine::Vector3 size;
    Engine::Vector3 center;
    int resolution = 0;
    bool hdr = false;
    float shadowDistance = 0;
    Engine::ReflectionProbeClearFlags clearFlags = Engine::ReflectionProbeClearFlags::Skybox;
    Engine::Color backgroundColor;
    int cullingMask = 0;
    float nearClipPlane = 0;
    float farClipPlane = 0;
    // None when the probe had no baked texture.
    std::optional<std::string> bakedTextureId;

    static ReflectionProbeData Capture(const Engine::Ref<Engine::ReflectionProbe>& probe);
    // The flags, then importance to far clip plane; the baked texture is left to the blender's texture
    // step. Nothing once the probe is gone.
    void Deserialize() const;

    ENGINE_DECLARE_FIELDS(ReflectionProbeData)
};

} // namespace Tarsk::Systems

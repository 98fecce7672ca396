#pragma once
// Blends one reflection probe towards its record. The probe counts as on with either its object's
// own flag or its component's flag (a light needs both). Its baked cube texture is swapped first,
// through the template system, when the record names another one; then the capture settings are set,
// intensity, box and background colour tweened, and the on and off state settled at the end.
#include <memory>

#include "engine/tasks/Task.h"
#include "game/context/TemplateSystem.h"
#include "minigame/location/ReflectionProbeData.h"

namespace Tarsk::Systems {

class ReflectionProbeBlender {
public:
    ReflectionProbeBlender(ReflectionProbeData data, std::shared_ptr<TemplateSystem> templates)
        : data(std::move(data)), templates(std::move(templates)) {}

    Engine::Task<> Blend(float duration);
    Engine::Task<> PerformTweens(float duration);
    // Nothing when the probe already shows a texture of the record's name. Otherwise the present
    // texture is released; a record without a texture leaves the probe none, else the named texture
    // is loaded and shown.
    Engine::Task<> LoadTextures();

private:
    ReflectionProbeData data;
    std::shared_ptr<TemplateSystem> templates;
};

} // namespace Tarsk::Systems

#pragma once
// Runs one change of lighting preset: one item blender per light, probe, placement and the
// scene-wide settings of the new preset, plus switch-offs for the lights and probes only the old
// preset has, all started at once. The blend ends when the last item has; a failing item fails the
// blend once every item has reached its end. While it runs the blender is the current preset, its
// Data the preset blended towards.
#include <memory>

#include "engine/log/Logger.h"
#include "game/context/TemplateSystem.h"
#include "minigame/location/ILightingPresetBlender.h"
#include "minigame/location/LightingPreset.h"

namespace Tarsk::Systems {

class LightingPresetBlender : public LightingPreset, public ILightingPresetBlender {
public:
    explicit LightingPresetBlender(std::shared_ptr<TemplateSystem> templates);

    // Without `from` the blend starts from the scene's present lighting, captured as a nameless preset.
    Engine::Task<> Blend(std::shared_ptr<const LightingPresetData> from,
                         std::shared_ptr<const LightingPresetData> to, float duration) override;

    const std::shared_ptr<const LightingPresetData>& From() const { return from_; }

private:
    std::shared_ptr<Engine::Logger> logger;
    std::shared_ptr<TemplateSystem> templates;
    std::shared_ptr<const LightingPresetData> from_;
};

} // namespace Tarsk::Systems

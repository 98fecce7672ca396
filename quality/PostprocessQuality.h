#pragma once
// Puts the post-processing settings of the level into the post-processing feature of the active
// render pipeline asset's renderer and rebuilds the feature (order 100, after the pipeline asset has
// been switched). The feature is looked up anew on every call; without one the handler reports
// Undefined and ignores changes.
#include "engine/render/RendererFeature.h"
#include "quality/AbstractQualityLevelHandler.h"

namespace ZEV::Rendering::Quality {

class PostprocessQuality : public AbstractQualityLevelHandler {
public:
    PostprocessQuality() = default;

    Engine::Ref<Engine::PostProcessSettings> ultra;
    Engine::Ref<Engine::PostProcessSettings> medium;
    Engine::Ref<Engine::PostProcessSettings> low;

    int ExecutionOrder() const override { return 100; }
    // The first post-processing feature of the active asset's renderer features, reached by the
    // member name "m_RendererFeatures"; none when any step fails (a missing member is logged).
    static Engine::Ref<Engine::PostProcessFeature> GetPostProcessUrp();
    QualityLevel GetInitialQualityLevel() override;
    // ultra for Ultra, medium for Medium, low for every other level; then the feature's Create().
    void OnQualityLevelChanged(QualityLevel qualityLevel) override;

    ENGINE_DECLARE_FIELDS(PostprocessQuality)
};

} // namespace ZEV::Rendering::Quality

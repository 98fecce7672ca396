#pragma once
// Chooses the render pipeline asset of the engine's quality settings by level: low for a level
// other than Ultra and Medium.
#include "engine/render/PipelineAsset.h"
#include "quality/AbstractQualityLevelHandler.h"

namespace ZEV::Rendering::Quality {

class UrpQuality : public AbstractQualityLevelHandler {
public:
    UrpQuality() = default;

    Engine::Ref<Engine::PipelineAsset> ultra;
    Engine::Ref<Engine::PipelineAsset> medium;
    Engine::Ref<Engine::PipelineAsset> low;

    void OnQualityLevelChanged(QualityLevel qualityLevel) override;
    // The quality settings' asset by identity: low, then medium, then ultra; none of them: Undefined.
    QualityLevel GetInitialQualityLevel() override;

    ENGINE_DECLARE_FIELDS(UrpQuality)
};

} // namespace ZEV::Rendering::Quality

#pragma once
// Sets the render scale of the active render pipeline asset by level (order 100, after the pipeline
// asset has been switched). `scale` keeps the handler's own value; the asset clamps what it stores.
#include "quality/AbstractQualityLevelHandler.h"

namespace ZEV::Rendering::Quality {

class ResolutionQuality : public AbstractQualityLevelHandler {
public:
    ResolutionQuality() = default;

    float ultraScale = 1;
    float mediumScale = 1;
    float lowScale = 0.5f;
    float scale = 1; // the last applied scale

    int ExecutionOrder() const override { return 100; }
    // InvalidOperationException for a level other than the three, before anything changes.
    void OnQualityLevelChanged(QualityLevel qualityLevel) override;
    // Within 0.01 of lowScale: Low, else of mediumScale: Medium, else Ultra; Undefined without a
    // pipeline asset that has a render scale.
    QualityLevel GetInitialQualityLevel() override;

    ENGINE_DECLARE_FIELDS(ResolutionQuality)
};

} // namespace ZEV::Rendering::Quality

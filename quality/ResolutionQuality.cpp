/*
 * Sets the render scale of the active pipeline asset from the scale kept for a level, and tells
 * the starting level from the asset's present scale. ActiveAsset is asked on each call, so a
 * switched asset is picked up.
 */
#include "quality/ResolutionQuality.h"

#include <cmath>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/render/GraphicsSettings.h"

namespace ZEV::Rendering::Quality {

namespace {
Engine::Ref<Engine::ForwardPipelineAsset> ActiveAsset() {
    return Engine::GraphicsSettings::currentRenderPipeline().Cast<Engine::ForwardPipelineAsset>();
}
} // namespace

void ResolutionQuality::OnQualityLevelChanged(QualityLevel qualityLevel) {
    switch (qualityLevel) {
    case QualityLevel::Ultra: scale = ultraScale; break;
    case QualityLevel::Medium: scale = mediumScale; break;
    case QualityLevel::Low: scale = lowScale; break;
    // Throwing here leaves both scale and the asset as they were.
    default: {
        std::string message = "ResolutionQuality.OnQualityLevelChanged: no render scale for quality level ";
        message += QualityLevelName(qualityLevel);
        throw Engine::InvalidOperationException(message);
    }
    }
    // Without a forward pipeline asset the chosen value is still kept in scale.
    if (auto asset = ActiveAsset()) asset->SetRenderScale(scale);
}

QualityLevel ResolutionQuality::GetInitialQualityLevel() {
    const auto asset = ActiveAsset();
    if (!asset) return QualityLevel::Undefined;
    const float s = asset->renderScale();
    // The tolerance absorbs rounding: with a lowScale of 0.5, a scale of 0.505 counts as Low and
    // 0.52 does not. Low is tested first, so it wins when the scales lie close together.
    if (std::fabs(s - lowScale) < 0.01f) return QualityLevel::Low;
    if (std::fabs(s - mediumScale) < 0.01f) return QualityLevel::Medium;
    return QualityLevel::Ultra;
}

} // namespace ZEV::Rendering::Quality

// The stored fields of ResolutionQuality's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::ResolutionQuality, AbstractQualityLevelHandler, ultraScale,
                             mediumScale, lowScale, scale)

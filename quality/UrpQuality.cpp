/*
 * Hands the engine the pipeline asset stored for a level and finds the level again by comparing
 * the engine's current asset with the same three references, so no level is remembered here.
 */
#include "quality/UrpQuality.h"

#include "engine/render/GraphicsSettings.h"

namespace ZEV::Rendering::Quality {

void UrpQuality::OnQualityLevelChanged(QualityLevel qualityLevel) {
    switch (qualityLevel) {
    case QualityLevel::Ultra: Engine::QualitySettings::SetRenderPipeline(ultra); break;
    case QualityLevel::Medium: Engine::QualitySettings::SetRenderPipeline(medium); break;
    default: Engine::QualitySettings::SetRenderPipeline(low); break;
    }
}

QualityLevel UrpQuality::GetInitialQualityLevel() {
    const auto current = Engine::QualitySettings::renderPipeline();
    // The first match wins when levels share an asset: with the same asset in low and medium, a
    // switch to Medium reads back as Low.
    if (current == low) return QualityLevel::Low;
    if (current == medium) return QualityLevel::Medium;
    if (current == ultra) return QualityLevel::Ultra;
    return QualityLevel::Undefined;
}

} // namespace ZEV::Rendering::Quality

// The stored fields of UrpQuality's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::UrpQuality, AbstractQualityLevelHandler, ultra, medium, low)

/*
 * Finds the post-processing feature inside the active pipeline asset and either swaps its settings
 * for those of a level or tells the level from the settings it holds. Both directions start with
 * GetPostProcessUrp, so they act on the asset that is active at the time of the call.
 */
#include "quality/PostprocessQuality.h"

#include <any>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/render/GraphicsSettings.h"

namespace ZEV::Rendering::Quality {

Engine::Ref<Engine::PostProcessFeature> PostprocessQuality::GetPostProcessUrp() {
    const auto asset = Engine::GraphicsSettings::currentRenderPipeline().Cast<Engine::ForwardPipelineAsset>();
    if (!asset) return {};
    const auto renderer = asset->renderer();
    if (!renderer) return {};
    // The list is reached by its field name, so renaming that field ends the search here with a
    // warning instead of an exception.
    if (!Engine::Fields::Has(*renderer, "m_RendererFeatures")) {
        Engine::Debug::LogWarning("URP PostProcessing hack has been outdated. Please take a look at it.");
        return {};
    }
    std::any list;
    try {
        list = Engine::Fields::Get(*renderer, "m_RendererFeatures");
    } catch (const std::exception&) {
        return {};
    }
    // The pointer form of any_cast gives nullptr when the field holds another type, where the
    // reference form would throw.
    const auto* features = std::any_cast<std::vector<Engine::Ref<Engine::RendererFeature>>>(&list);
    if (!features) return {};
    for (const auto& feature : *features)
        if (auto postProcess = feature.Cast<Engine::PostProcessFeature>()) return postProcess;
    return {};
}

QualityLevel PostprocessQuality::GetInitialQualityLevel() {
    const auto feature = GetPostProcessUrp();
    if (!feature) return QualityLevel::Undefined;
    const auto settings = feature->settings();
    // If two levels share the same settings, the first test that fits decides, so Low wins over
    // Medium and Medium over Ultra.
    if (settings == low) return QualityLevel::Low;
    if (settings == medium) return QualityLevel::Medium;
    if (settings == ultra) return QualityLevel::Ultra;
    return QualityLevel::Undefined;
}

void PostprocessQuality::OnQualityLevelChanged(QualityLevel qualityLevel) {
    const auto feature = GetPostProcessUrp();
    if (!feature) return;
    switch (qualityLevel) {
    case QualityLevel::Ultra: feature->SetSettings(ultra); break;
    case QualityLevel::Medium: feature->SetSettings(medium); break;
    default: feature->SetSettings(low); break;
    }
    // The new settings must be in place before the feature is rebuilt.
    feature->Create();
}

} // namespace ZEV::Rendering::Quality

// The stored fields of PostprocessQuality's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::PostprocessQuality, AbstractQualityLevelHandler, ultra, medium,
                             low)

/*
 * Swaps the whole material list of one renderer for the list kept for a level, and works out the
 * level a renderer starts with by comparing its present list with the stored ones. Both directions
 * go through cachedRenderer, which Awake, OnValidate or ApplyMaterials looks up when it is empty.
 */
#include "quality/MaterialQuality.h"

#include "quality/QualityManagerExtensions.h"

namespace ZEV::Rendering::Quality {

void MaterialQuality::Awake() {
    if (!cachedRenderer) cachedRenderer = GetComponent<Engine::Renderer>();
}

void MaterialQuality::OnValidate() {
    if (!cachedRenderer) cachedRenderer = GetComponent<Engine::MeshRenderer>();
}

void MaterialQuality::OnQualityLevelChanged(QualityLevel qualityLevel) { SetLevel(qualityLevel); }

void MaterialQuality::SetLevel(QualityLevel level) {
    switch (level) {
    case QualityLevel::Ultra: ApplyMaterials(ultra); break;
    case QualityLevel::Medium: ApplyMaterials(medium); break;
    case QualityLevel::Low: ApplyMaterials(low); break;
    default: break;
    }
}

void MaterialQuality::ApplyMaterials(const std::vector<Engine::Ref<Engine::Material>>& materials) {
    if (!cachedRenderer) cachedRenderer = GetComponent<Engine::Renderer>();
    if (!cachedRenderer) return;
    cachedRenderer->SetSharedMaterials(materials);
}

QualityLevel MaterialQuality::GetInitialQualityLevel() {
    if (!cachedRenderer) return QualityLevel::Low;
    const auto& current = cachedRenderer->sharedMaterials();
    // Low is tested before medium, so when both lists are the same, for example both empty on a
    // renderer without materials, the answer is Low.
    if (QualityManagerExtensions::ArrayElementsEqual(current, low)) return QualityLevel::Low;
    if (QualityManagerExtensions::ArrayElementsEqual(current, medium)) return QualityLevel::Medium;
    return QualityLevel::Ultra;
}

} // namespace ZEV::Rendering::Quality

// The stored fields of MaterialQuality's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::MaterialQuality, AbstractQualityLevelHandler, ultra, medium,
                             low, cachedRenderer)

/*
 * Applies one on/off flag per level to the direct children of the targets, and works backwards
 * from the children's active flags to a level.
 */
#include "quality/VisibilityQuality.h"

namespace ZEV::Rendering::Quality {

void VisibilityQuality::OnQualityLevelChanged(QualityLevel qualityLevel) {
    bool flag = true;
    switch (qualityLevel) {
    case QualityLevel::Low: flag = low; break;
    case QualityLevel::Medium: flag = medium; break;
    case QualityLevel::Ultra: flag = ultra; break;
    default: break;
    }
    for (const auto& target : targets) {
        // An empty slot in the list is skipped, so the remaining targets are still handled.
        if (!target) continue;
        const auto transform = target->transform();
        // Activating a child may run hooks that change the hierarchy: read the count each time.
        for (int i = 0; i < transform->childCount(); ++i) transform->GetChild(i)->sceneObject()->SetActive(flag);
    }
}

QualityLevel VisibilityQuality::GetInitialQualityLevel() {
    bool state = false;
    for (const auto& target : targets) {
        if (!target) continue;
        const auto transform = target->transform();
        // One active child settles the answer, so both loops stop at the first one found.
        for (int i = 0; i < transform->childCount() && !state; ++i)
            state = transform->GetChild(i)->sceneObject()->activeSelf();
        if (state) break;
    }
    // Levels with equal flags can't be told apart, and the first match wins: with low false and
    // medium and ultra true, an active child gives Medium, even after Ultra was applied.
    if (state == low) return QualityLevel::Low;
    if (state == medium) return QualityLevel::Medium;
    return QualityLevel::Ultra;
}

} // namespace ZEV::Rendering::Quality

// The stored fields of VisibilityQuality's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::VisibilityQuality, AbstractQualityLevelHandler, ultra, medium,
                             low, targets)

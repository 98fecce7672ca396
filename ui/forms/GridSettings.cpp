/*
 * Rounds lengths and rectangle corners to multiples of cellSize.
 */
#include "ui/forms/GridSettings.h"

#include "engine/math/Mathf.h"

namespace ZEV::Forms {

float GridSettings::Snap(float value) const {
    // The early return also keeps a cellSize of 0 out of the division below.
    if (cellSize < 1) return value;
    // With cellSize 50, 130 gives 2.6, then 3, then 150, while 125 gives 2.5, then 2, then 100.
    return Engine::Mathf::Round(value / cellSize) * cellSize;
}

Engine::Vector2 GridSettings::Snap(const Engine::Vector2& value) const {
    return {Snap(value.x), Snap(value.y)};
}

void GridSettings::SnapRectTransform(Engine::RectTransform& rectTransform) const {
    rectTransform.SetOffsetMin(Snap(rectTransform.offsetMin()));
    rectTransform.SetOffsetMax(Snap(rectTransform.offsetMax()));
}

} // namespace ZEV::Forms

// The stored fields of GridSettings's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::GridSettings, Engine::DataAsset, cellSize)

#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/RectTransform.h"

namespace ZEV::Forms {

// The cell size of a grid; below 1 there is no grid.
class GridSettings : public Engine::DataAsset {
public:
    // To the nearest multiple of the cell size, halves to even; unchanged without a grid.
    float Snap(float value) const;
    Engine::Vector2 Snap(const Engine::Vector2& value) const;
    // Both corner offsets, the lower-left one first.
    void SnapRectTransform(Engine::RectTransform& rectTransform) const;

    float cellSize = 50;

    ENGINE_DECLARE_FIELDS(GridSettings)
};

} // namespace ZEV::Forms

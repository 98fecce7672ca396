#pragma once
// The placement the vertical and horizontal generators share: elements one after another along the
// main axis, each placed across the line by alignItems, then the whole block shifted by justifyContent.
#include "engine/math/Vector2.h"
#include "ui/layouts/DynamicLayoutItemsSource.h"
#include "ui/layouts/LayoutData.h"
#include "ui/layouts/Padding.h"

namespace ZEV::Layouts::detail {

struct LineSettings {
    int mainAxis; // 1: a column (y grows), 0: a row (x grows)
    Padding padding;
    float spacing;
    bool reverseArrangement;
    int alignItems;     // 0 default, 1 start, 2 centre, 3 end across the line
    int justifyContent; // the same values
};

// ArgumentException "Wrong alignment: {0}" or "Wrong justifyContent: {0}" for values outside 0..3.
void GenerateLine(const LineSettings& settings, Engine::Vector2 layoutSize, DynamicLayoutItemsSource& cache,
                  LayoutData& data);

} // namespace ZEV::Layouts::detail

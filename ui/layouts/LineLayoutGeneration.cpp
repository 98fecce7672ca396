/*
 * Places elements in a single row or column and reports the length they take. One pass advances a
 * cursor along the main axis, aligns each element across it and records the band they cover
 * together. That band is then moved as a block by justifyContent, so the elements keep their
 * offsets to one another. The same code serves both directions by indexing vectors with main and
 * cross.
 */
#include "ui/layouts/LineLayoutGeneration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Exceptions.h"

namespace ZEV::Layouts::detail {

void GenerateLine(const LineSettings& s, Engine::Vector2 layoutSize, DynamicLayoutItemsSource& cache,
                  LayoutData& data) {
    const int main = s.mainAxis;
    const int cross = 1 - main;
    const bool column = main == 1;
    // Across the line: the padding at its start and end, the extent the layout gives.
    const float padStart = column ? s.padding.left : s.padding.top;
    const float padEnd = column ? s.padding.right : s.padding.bottom;
    const float extent = layoutSize[cross];

    float cursor = column ? s.padding.top : s.padding.left;
    float minCross = 3.4028235e38f;
    float maxCross = -3.4028235e38f;
    const int count = cache.Count();
    for (int i = 0; i < count; ++i) {
        // Reversing changes the order of placement, not the keys: with three elements, position 2
        // is placed first but its rectangle is still stored under 2.
        const int position = s.reverseArrangement ? count - 1 - i : i;
        const Engine::Vector2 size = cache.GetElementSize(position);
        float across = 0;
        switch (s.alignItems) {
        case 0:
        case 1:
            across = padStart;
            break;
        case 2:
            // Centres between the paddings: extent 100, size 30 and paddings 10 and 20 give 10 +
            // 40 * 0.5 = 30.
            across = padStart + (extent - size[cross] - padStart - padEnd) * 0.5f;
            break;
        case 3:
            across = extent - size[cross] - padEnd;
            break;
        default:
            throw Engine::ArgumentException("Wrong alignment: " + std::to_string(s.alignItems));
        }
        Engine::Vector2 at;
        at[main] = cursor;
        at[cross] = across;
        data.Elements[position] = Engine::Rect(at, size);
        minCross = std::min(minCross, across);
        maxCross = std::max(maxCross, across + size[cross]);
        cursor += size[main] + s.spacing;
    }
    // Takes back the spacing added after the last element: start padding 10, sizes 40 and 50 and
    // spacing 5 leave 105, not 110.
    if (count > 0) cursor -= s.spacing;

    float shift = 0;
    switch (s.justifyContent) {
    case 0:
        break;
    case 1:
        shift = padStart - minCross;
        break;
    case 2:
        // Centres the band: extent 100, paddings 10 and 20 and a band from 10 to 40 give a shift
        // of 20, so it ends up at 30..60.
        shift = padStart + (extent - padStart - padEnd - (maxCross - minCross)) * 0.5f - minCross;
        break;
    case 3:
        shift = extent - padEnd - maxCross;
        break;
    default:
        throw Engine::ArgumentException("Wrong justifyContent: " + std::to_string(s.justifyContent));
    }
    // With no elements the band still has its starting limits and the shift means nothing, but the
    // loop then has nothing to move.
    if (std::abs(shift) > 0.001f) {
        for (int position = 0; position < count; ++position) {
            Engine::Rect& r = data.Elements[position];
            if (column)
                r.SetX(r.x() + shift);
            else
                r.SetY(r.y() + shift);
        }
    }

    if (column) {
        data.Height = cursor + s.padding.bottom;
        data.OverrideHeight = true;
    } else {
        data.Width = cursor + s.padding.right;
        data.OverrideWidth = true;
    }
}

} // namespace ZEV::Layouts::detail

/*
 * Places the adapter's elements in position order on an occupancy grid. GenerateLayoutData sizes
 * and clears the grid, then for each element advances a cursor (main, secondary) until CanPlace
 * accepts its block of cells, marks that block with Occupy and writes the rectangle to data.
 * CanPlace and Occupy share the grid in cells, so they only make sense after that set-up.
 */
#include "ui/layouts/TightGridLayoutGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Exceptions.h"
#include "ui/layouts/LayoutPutMeInNewLine.h"

namespace ZEV::Layouts {

void TightGridLayoutGenerator::GenerateLayoutData(LayoutData& data) {
    // Tested first because both sizes are divisors below; a zero cell therefore returns before the
    // direction is checked.
    if (cellWidth == 0 || cellHeight == 0) return;
    if (fillDirection != Direction::Horizontal && fillDirection != Direction::Vertical)
        throw Engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'Wrong direction: " +
            std::to_string(static_cast<int>(fillDirection)) + "')");
    const bool horizontal = fillDirection == Direction::Horizontal;

    // Only whole lines count: a height of 250 with cells of 100 gives 2 lines, and a layout
    // smaller than one cell gives 0.
    const float lines = std::floor(horizontal ? layoutSize.y / cellHeight : layoutSize.x / cellWidth);
    const int lineCount = lines > 0 ? static_cast<int>(lines) : 0;
    cells.resize(static_cast<std::size_t>(lineCount));
    // resize keeps the lines that were already there, so marks from the previous generation have
    // to be cleared.
    for (auto& line : cells) {
        line.clear();
        line.reserve(20);
    }

    int main = 0;
    int secondary = 0;
    float farEdge = 0;
    const int count = cache->Count();
    for (int position = 0; position < count; ++position) {
        const Engine::Vector2 size = cache->GetElementSize(position);
        // Rounded up, so an element 150 wide on cells of 100 claims 2 cells.
        const int spanX = static_cast<int>(std::ceil(size.x / cellWidth));
        const int spanY = static_cast<int>(std::ceil(size.y / cellHeight));
        const int mainSpan = horizontal ? spanX : spanY;
        const int secondarySpan = horizontal ? spanY : spanX;

        while (!CanPlace(main, secondary, mainSpan, secondarySpan)) {
            if (secondary >= lineCount) {
                secondary = 0;
                ++main;
            } else {
                ++secondary;
            }
        }
        if (secondary != 0 && cache->HasElementValue(position, LayoutPutMeInNewLine::MARKER_KEY)) {
            // A marked element that is not on the first line moves past the last occupied cell of
            // all lines. If the highest index is 4, it starts at main 5, where everything is free,
            // so CanPlace is not asked again.
            int highest = -1;
            for (const auto& line : cells)
                for (int i = static_cast<int>(line.size()) - 1; i >= 0; --i)
                    if (line[static_cast<std::size_t>(i)]) {
                        highest = std::max(highest, i);
                        break;
                    }
            main = highest + 1;
            secondary = 0;
        }
        Occupy(main, secondary, mainSpan, secondarySpan);

        const Engine::Vector2 at = horizontal ? Engine::Vector2(cellWidth * static_cast<float>(main),
                                                                cellHeight * static_cast<float>(secondary))
                                              : Engine::Vector2(cellWidth * static_cast<float>(secondary),
                                                                cellHeight * static_cast<float>(main));
        const Engine::Rect rect(at, size);
        data.Elements[position] = rect;
        // Measured from the element's real size, not its cells: 150 wide at main 2 on cells of 100
        // ends at 350, not 400.
        farEdge = std::max(farEdge, horizontal ? rect.xMax() : rect.yMax());
    }

    if (horizontal) {
        data.Width = farEdge;
        data.OverrideWidth = true;
    } else {
        data.Height = farEdge;
        data.OverrideHeight = true;
    }
}

bool TightGridLayoutGenerator::CanPlace(int main, int secondary, int mainSpan, int secondarySpan) const {
    if (mainSpan <= 0) return true;
    const int lineCount = static_cast<int>(cells.size());
    for (int k = 0; k < secondarySpan; ++k) {
        const int j = secondary + k;
        // Only an element that starts on the first line may stick out past the last one.
        if (j >= lineCount) {
            if (secondary != 0) return false;
            continue;
        }
        const auto& line = cells[static_cast<std::size_t>(j)];
        for (int i = 0; i < mainSpan; ++i) {
            const int cell = main + i;
            // Lines grow on demand, so a cell past the stored end counts as free.
            if (cell < static_cast<int>(line.size()) && line[static_cast<std::size_t>(cell)]) return false;
        }
    }
    return true;
}

void TightGridLayoutGenerator::Occupy(int main, int secondary, int mainSpan, int secondarySpan) {
    const int lineCount = static_cast<int>(cells.size());
    for (int k = 0; k < secondarySpan; ++k) {
        const int j = secondary + k;
        // The part that sticks out past the last line leaves no mark.
        if (j >= lineCount) continue;
        auto& line = cells[static_cast<std::size_t>(j)];
        for (int i = 0; i < mainSpan; ++i) {
            const auto cell = static_cast<std::size_t>(main + i);
            if (line.size() <= cell) line.resize(cell + 1, false);
            line[cell] = true;
        }
    }
}

} // namespace ZEV::Layouts

// The stored fields of TightGridLayoutGenerator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::TightGridLayoutGenerator, RecycleLayoutGenerator, fillDirection, cellWidth,
                             cellHeight)

#pragma once
// First-fit packing on a grid of fixed cells, for elements that span several cells. The grid grows
// along its main axis (x for Horizontal, y for Vertical); the layout's extent on the other axis fixes
// the number of lines. The cursor only moves forward, so a hole left behind it is never filled. An
// element keeps its own size; only its top-left corner sits on a cell. The generator decides the
// layout's width (Horizontal) or height (Vertical).
#include <cstdint>
#include <vector>

#include "ui/layouts/RecycleLayoutGenerator.h"

namespace ZEV::Layouts {

class TightGridLayoutGenerator : public RecycleLayoutGenerator {
public:
    enum class Direction : std::int32_t { Horizontal = 0, Vertical = 1 };

    Direction FillDirection() const { return fillDirection; }
    void SetFillDirection(Direction value) { UpdateValue(fillDirection, value); }
    float CellWidth() const { return cellWidth; }
    void SetCellWidth(float value) { UpdateValue(cellWidth, value); }
    float CellHeight() const { return cellHeight; }
    void SetCellHeight(float value) { UpdateValue(cellHeight, value); }

    ENGINE_DECLARE_FIELDS(TightGridLayoutGenerator)

protected:
    // A cell size of 0 leaves the data empty. ArgumentOutOfRangeException "… (Parameter 'Wrong
    // direction: {0}')" for a direction outside the enumeration.
    void GenerateLayoutData(LayoutData& data) override;

private:
    bool CanPlace(int main, int secondary, int mainSpan, int secondarySpan) const;
    void Occupy(int main, int secondary, int mainSpan, int secondarySpan);

    Direction fillDirection = Direction::Horizontal;
    float cellWidth = 100;
    float cellHeight = 100;
    // cells[secondary][main]: occupied in the current generation.
    std::vector<std::vector<bool>> cells;
};

} // namespace ZEV::Layouts

#pragma once
#include "ui/layouts/TightGridLayoutGenerator.h"
#include "ui/layouts/UnityLayoutWithGenerator.h"

namespace ZEV::Layouts {

// Places its children on a tight grid. Unlike the generator's (100 x 100), the cells start at 0 x 0,
// so a new group places nothing and reports no size until both cell sizes are set.
class TightGridLayoutGroup : public UnityLayoutWithGenerator<TightGridLayoutGenerator> {
public:
    TightGridLayoutGenerator::Direction FillDirection() const { return fillDirection; }
    void SetFillDirection(TightGridLayoutGenerator::Direction value) { SetProperty(fillDirection, value); }
    float CellWidth() const { return cellWidth; }
    void SetCellWidth(float value) { SetProperty(cellWidth, value); }
    float CellHeight() const { return cellHeight; }
    void SetCellHeight(float value) { SetProperty(cellHeight, value); }

    ENGINE_DECLARE_FIELDS(TightGridLayoutGroup)

protected:
    void CopyParameters() override;

private:
    TightGridLayoutGenerator::Direction fillDirection = TightGridLayoutGenerator::Direction::Horizontal;
    float cellWidth = 0;
    float cellHeight = 0;
};

} // namespace ZEV::Layouts

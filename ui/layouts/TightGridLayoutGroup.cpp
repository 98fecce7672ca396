#include "ui/layouts/TightGridLayoutGroup.h"

namespace ZEV::Layouts {

void TightGridLayoutGroup::CopyParameters() {
    auto grid = generator();
    grid->SetFillDirection(fillDirection);
    grid->SetCellWidth(cellWidth);
    grid->SetCellHeight(cellHeight);
}

} // namespace ZEV::Layouts

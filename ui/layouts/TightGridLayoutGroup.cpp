/*
 * Hands the group's direction and cell sizes to its generator, which the base class does at each
 * horizontal input step before generating, so the generator works with the current values.
 */
#include "ui/layouts/TightGridLayoutGroup.h"

namespace ZEV::Layouts {

void TightGridLayoutGroup::CopyParameters() {
    auto grid = generator();
    grid->SetFillDirection(fillDirection);
    grid->SetCellWidth(cellWidth);
    grid->SetCellHeight(cellHeight);
}

} // namespace ZEV::Layouts

// The stored fields of TightGridLayoutGroup's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::TightGridLayoutGroup, UnityLayoutWithGenerator<TightGridLayoutGenerator>,
                             fillDirection, cellWidth, cellHeight)

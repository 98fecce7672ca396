/*
 * Lays the elements out as a row by passing its settings to the shared line placement, which fills
 * data with their rectangles and the resulting width.
 */
#include "ui/layouts/HorizontalRecycleLayoutGenerator.h"

#include "ui/layouts/LineLayoutGeneration.h"

namespace ZEV::Layouts {

void HorizontalRecycleLayoutGenerator::GenerateLayoutData(LayoutData& data) {
    // The casts rely on Alignment's values 0..3 matching the codes GenerateLine switches on.
    detail::GenerateLine({0, padding, spacing, reverseArrangement, static_cast<int>(alignItems),
                          static_cast<int>(justifyContent)},
                         layoutSize, *cache, data);
}

} // namespace ZEV::Layouts

// The stored fields of HorizontalRecycleLayoutGenerator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::HorizontalRecycleLayoutGenerator, RecycleLayoutGenerator, padding, spacing,
                             reverseArrangement, alignItems, justifyContent)

/*
 * Passes its settings, the layout size and the element cache to the shared GenerateLine, which
 * fills data.
 */
#include "ui/layouts/VerticalRecycleLayoutGenerator.h"

#include "ui/layouts/LineLayoutGeneration.h"

namespace ZEV::Layouts {

void VerticalRecycleLayoutGenerator::GenerateLayoutData(LayoutData& data) {
    // The braced values bind by order, so they must follow the field order of GenerateLine's
    // settings type.
    detail::GenerateLine({1, padding, spacing, reverseArrangement, static_cast<int>(alignItems),
                          static_cast<int>(justifyContent)},
                         layoutSize, *cache, data);
}

} // namespace ZEV::Layouts

// The stored fields of VerticalRecycleLayoutGenerator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::VerticalRecycleLayoutGenerator, RecycleLayoutGenerator, padding, spacing,
                             reverseArrangement, alignItems, justifyContent)

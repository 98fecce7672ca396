#pragma once
#include <cstdint>

#include "engine/scene/Fields.h"

namespace ZEV::Forms {

// A form element's corner offsets in grid cells.
struct GridOffsets {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;

    friend bool operator==(const GridOffsets&, const GridOffsets&) = default;

    ENGINE_DECLARE_FIELDS(GridOffsets)
};

} // namespace ZEV::Forms

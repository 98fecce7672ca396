#pragma once
#include <cstdint>

namespace ZEV::Rendering::Quality {

// The rendering quality the player chose or the benchmarks picked.
enum class QualityLevel : std::int32_t {
    Undefined = 0,
    Ultra = 1,
    Medium = 10,
    Low = 20,
};

} // namespace ZEV::Rendering::Quality

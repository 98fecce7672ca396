#pragma once
#include <cstdint>
#include <string>

namespace ZEV::Rendering::Quality {

// The rendering quality the player chose or the benchmarks picked.
enum class QualityLevel : std::int32_t {
    Undefined = 0,
    Ultra = 1,
    Medium = 10,
    Low = 20,
};

// "Undefined", "Ultra", "Medium", "Low"; another value as its number (for log lines).
std::string QualityLevelName(QualityLevel level);

} // namespace ZEV::Rendering::Quality

#pragma once
#include <cstdint>
#include <limits>

namespace ZEV::Base {

// A balance plus a change, held at the 32-bit bounds: a wrapped balance would be a wrong value, and
// signed overflow has no defined result.
constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int32_t change) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + change;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

} // namespace ZEV::Base

#pragma once
// The score rules' 32-bit signed arithmetic: products and sums wrap around in two's complement, as
// 32-bit machine arithmetic does (signed overflow is undefined in C++, so they go through 64 bits),
// and divisions truncate toward zero.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Tarsk::Model::ScoreMath {

constexpr std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
constexpr std::int32_t Mul(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} * b); }
constexpr std::int32_t Add(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} + b); }
// Only for the rules' constant divisors (100, 1000): never 0. The one quotient that leaves the range,
// INT_MIN / -1, wraps.
constexpr std::int32_t Div(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} / b); }

// A float truncated toward zero; values beyond the 32-bit range stop at its ends and NaN is 0 (the
// conversion itself would be undefined there).
inline std::int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace Tarsk::Model::ScoreMath

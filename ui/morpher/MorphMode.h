#pragma once
#include <cstdint>

namespace ZEV::ObjectMorpher {

// Normal: the end object starts at the begin values and moves to its own; the begin side stays hidden.
// Reverse: the begin object moves to the end values; the end side is hidden only while the morph runs.
enum class MorphMode : std::int32_t { Normal = 0, Reverse = 1 };

} // namespace ZEV::ObjectMorpher

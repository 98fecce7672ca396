#pragma once
#include <cstdint>

namespace ZEV::WindowManager {

// The kind of step between two windows: Add serves adding and overlaying, Change replaces the top
// window, Back closes it.
enum class TransitionType : std::int32_t { Add = 0, Change = 1, Back = 2 };

} // namespace ZEV::WindowManager

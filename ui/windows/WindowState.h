#pragma once
#include <cstdint>

namespace ZEV::WindowManager {

// Where a window is in its life cycle; the window keeps it itself.
enum class WindowState : std::int32_t { Created = 0, Started = 1, Resumed = 2, Paused = 3, Destroyed = 4 };

} // namespace ZEV::WindowManager

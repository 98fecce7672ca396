#pragma once
#include <cstdint>

namespace ZEV::WindowManager {

// The part one window plays in a transition.
enum class AnimationType : std::int32_t { Enter = 0, Exit = 1, Resume = 2, Pause = 3 };

} // namespace ZEV::WindowManager

/*
 * Tells a layout animation whether to play its show or hide.
 */
#pragma once
#include <cstdint>

namespace ZEV::Layouts {

enum class DynamicLayoutAnimationMode : std::int32_t { Show = 0, Hide = 1 };

} // namespace ZEV::Layouts

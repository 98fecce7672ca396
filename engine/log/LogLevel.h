#pragma once
// Levels of the logging library, with their fixed numbers. A message passes when its level is at or
// above the global level; `On` lets everything through, `Off` nothing.
#include <cstdint>
#include <string_view>

namespace Engine {

enum class LogLevel : std::uint8_t {
    On = 0,
    Trace = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Fatal = 6,
    Off = 7
};

std::string_view LogLevelName(LogLevel level);

} // namespace Engine

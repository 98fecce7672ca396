/*
 * Wraps a message in the ANSI colour sequence of its level and resets the colour afterwards, so it
 * does not run into later output.
 */
#include "engine/log/ColorCodeFormatter.h"

namespace Engine {

std::string ColorCodeFormatter::Format(LogLevel level, const std::string& text) const {
    const char* code = nullptr;
    switch (level) {
    case LogLevel::Trace:
        code = "\x1b[90m";
        break;
    case LogLevel::Info:
        code = "\x1b[36m";
        break;
    case LogLevel::Warn:
        code = "\x1b[33m";
        break;
    case LogLevel::Error:
        code = "\x1b[31m";
        break;
    case LogLevel::Fatal:
        code = "\x1b[35m";
        break;
    default:
        // Returns early, as code is still null here.
        return text;
    }
    return code + text + "\x1b[0m";
}

} // namespace Engine

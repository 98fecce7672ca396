/*
 * Names the levels and filters messages: Log checks the global level, then hands over to
 * LogManager::Dispatch.
 */
#include "engine/log/Logger.h"

#include "engine/log/LogManager.h"

namespace Engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::On:
        return "On";
    case LogLevel::Trace:
        return "Trace";
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warn:
        return "Warn";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Fatal:
        return "Fatal";
    case LogLevel::Off:
        return "Off";
    }
    // Reached only by a number cast to LogLevel that matches no enumerator.
    return "Unknown";
}

bool Logger::IsEnabled(LogLevel level) {
    LogLevel global = LogManager::globalLevel();
    // Off needs its own test, as a message logged at level Off would otherwise pass the
    // comparison.
    return global != LogLevel::Off && level >= global;
}

void Logger::Log(LogLevel level, const std::string& message) const {
    if (!IsEnabled(level)) return;
    LogManager::Dispatch(*this, level, message);
}

} // namespace Engine

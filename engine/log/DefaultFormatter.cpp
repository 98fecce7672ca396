/*
 * Builds the line by appending to one string reserved up front.
 */
#include "engine/log/DefaultFormatter.h"

namespace Engine {

std::string DefaultFormatter::Format(const Logger& logger, LogLevel level, const std::string& message) const {
    std::string out;
    // 12 is five punctuation characters plus seven for "Unknown", the longest level name.
    out.reserve(logger.name().size() + message.size() + 12);
    out += '[';
    out += LogLevelName(level);
    out += "] ";
    out += logger.name();
    out += ": ";
    out += message;
    return out;
}

} // namespace Engine

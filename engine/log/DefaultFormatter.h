#pragma once
// The library's default message layout: "[Level] logger: message".
#include <string>

#include "engine/log/LogLevel.h"
#include "engine/log/Logger.h"

namespace Engine {

class DefaultFormatter {
public:
    std::string Format(const Logger& logger, LogLevel level, const std::string& message) const;
};

} // namespace Engine

#pragma once
// The logging library's registry: named loggers, one global level and the appenders. Appenders may be
// added and removed from any thread; a message is delivered over the list as it stood when it was
// logged.
#include <functional>
#include <memory>
#include <string>

#include "engine/log/LogLevel.h"
#include "engine/log/Logger.h"

namespace Engine {

using LogAppender = std::function<void(const Logger& logger, LogLevel level, const std::string& message)>;

class LogManager {
public:
    // The same logger for a name until Reset().
    static std::shared_ptr<Logger> GetLogger(const std::string& name);

    static LogLevel globalLevel();
    static void SetGlobalLevel(LogLevel level);

    // Returns a handle for RemoveAppender.
    static int AddAppender(LogAppender appender);
    // False when the handle names no appender.
    static bool RemoveAppender(int handle);

    // Drops every appender and logger and sets the global level to On.
    static void Reset();

private:
    friend class Logger;
    static void Dispatch(const Logger& logger, LogLevel level, const std::string& message);
};

} // namespace Engine

#pragma once
// A named logger of the logging library. Loggers come from LogManager::GetLogger; a message that passes
// the global level reaches every appender, in the order they were added, on the calling thread.
#include <string>

#include "engine/log/LogLevel.h"

namespace Engine {

class Logger {
public:
    explicit Logger(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    static bool IsEnabled(LogLevel level);

    void Log(LogLevel level, const std::string& message) const;
    void Trace(const std::string& message) const { Log(LogLevel::Trace, message); }
    void Debug(const std::string& message) const { Log(LogLevel::Debug, message); }
    void Info(const std::string& message) const { Log(LogLevel::Info, message); }
    void Warn(const std::string& message) const { Log(LogLevel::Warn, message); }
    void Error(const std::string& message) const { Log(LogLevel::Error, message); }
    void Fatal(const std::string& message) const { Log(LogLevel::Fatal, message); }

private:
    std::string name_;
};

} // namespace Engine

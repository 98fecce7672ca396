#pragma once
// The engine log's sink while the log system runs: every engine log line goes into the logging
// library under the logger "GlobalLogger". Warnings at Warn, plain logs at Info, errors and assertions
// at Error; an exception at Error as "message: " + its message + "\n stack: " + its stack trace (C++
// failures carry none, so it is empty).
#include <memory>
#include <string>

#include "engine/base/Debug.h"
#include "engine/log/Logger.h"

namespace Tarsk::Systems {

class LogHandler : public Engine::ILogSink {
public:
    // Captures the engine's sink in force now as DefaultHandler.
    LogHandler();

    void Write(Engine::LogType type, const std::string& message) override;
    // A type above Exception (4) is ignored.
    void LogFormat(Engine::LogType logType, const std::string& text);
    void LogException(const std::string& message, const std::string& stackTrace = {});

    const std::shared_ptr<Engine::ILogSink>& DefaultHandler() const { return defaultHandler; }
    static const std::shared_ptr<Engine::Logger>& globalLogger();

private:
    std::shared_ptr<Engine::ILogSink> defaultHandler;
};

} // namespace Tarsk::Systems

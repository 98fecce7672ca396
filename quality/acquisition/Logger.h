#pragma once
// Where the user-acquisition wrapper's messages go: ActiveLogger, the default logger until replaced.
#include <memory>
#include <string>

namespace ZEV::UserAcquisition {

class ILogger;

class Logger {
public:
    enum class Level { Verbose = 0, Info = 1, Warning = 2, Error = 3 };

    // Prefixes the tag; Verbose and Info go to the engine's log, Warning to its warnings, Error to its
    // errors; any other level is ArgumentOutOfRangeException naming "level".
    class DefaultLogger;

    static const std::shared_ptr<ILogger>& ActiveLogger();
    static void SetActiveLogger(std::shared_ptr<ILogger> logger);
    static void Log(Level level, const std::string& message);
};

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(Logger::Level level, const std::string& message) = 0;
};

class Logger::DefaultLogger : public ILogger {
public:
    std::string Tag = "[<color=#ffc640><b>User Acquisition</b></color>] \u2192 ";
    void Log(Logger::Level level, const std::string& message) override;
};

} // namespace ZEV::UserAcquisition

/*
 * Sends messages through one shared logger pointer, which starts as a DefaultLogger and can be
 * replaced while the program runs.
 */
#include "quality/acquisition/Logger.h"

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"

namespace ZEV::UserAcquisition {

namespace {
// The static is built on first use, so logging works even during another file's static
// initialisation. Returning a reference lets SetActiveLogger replace the pointer in place.
std::shared_ptr<ILogger>& Active() {
    static std::shared_ptr<ILogger> active = std::make_shared<Logger::DefaultLogger>();
    return active;
}
} // namespace

const std::shared_ptr<ILogger>& Logger::ActiveLogger() {
    return Active();
}

// A null logger is accepted and turns logging off, because Log tests the pointer before using it.
void Logger::SetActiveLogger(std::shared_ptr<ILogger> logger) {
    Active() = std::move(logger);
}

void Logger::Log(Level level, const std::string& message) {
    if (const auto& logger = Active()) logger->Log(level, message);
}

void Logger::DefaultLogger::Log(Logger::Level level, const std::string& message) {
    std::string line = Tag;
    line += message;
    switch (level) {
    case Logger::Level::Verbose:
    case Logger::Level::Info:
        Engine::Debug::Log(line);
        return;
    case Logger::Level::Warning:
        Engine::Debug::LogWarning(line);
        return;
    case Logger::Level::Error:
        Engine::Debug::LogError(line);
        return;
    }
    // Reached only by a value cast from outside the enum, since the four named levels return
    // above: 7 ends the message with "Actual value was 7."
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. "
                                              "(Parameter 'level')\nActual value was " +
                                              std::to_string(static_cast<int>(level)) + ".");
}

} // namespace ZEV::UserAcquisition

/*
 * Forwards engine log lines to one shared logger: Write sends exceptions to LogException and the
 * other types to LogFormat, which turns the type into a level.
 */
#include "game/context/LogHandler.h"

#include "engine/log/LogManager.h"

namespace Tarsk::Systems {

using Engine::LogLevel;
using Engine::LogType;

// Has to be constructed while the earlier sink is still installed; made later, it would capture
// its replacement as the default handler.
LogHandler::LogHandler() : defaultHandler(Engine::Debug::Sink()) {}

const std::shared_ptr<Engine::Logger>& LogHandler::globalLogger() {
    // Looked up once, on first use, and the same logger then serves every LogHandler.
    static const std::shared_ptr<Engine::Logger> logger = Engine::LogManager::GetLogger("GlobalLogger");
    return logger;
}

void LogHandler::Write(LogType type, const std::string& message) {
    if (type == LogType::Exception)
        LogException(message);
    else
        LogFormat(type, message);
}

void LogHandler::LogFormat(LogType logType, const std::string& text) {
    switch (logType) {
    case LogType::Warning: globalLogger()->Log(LogLevel::Warn, text); break;
    case LogType::Log: globalLogger()->Log(LogLevel::Info, text); break;
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception: globalLogger()->Log(LogLevel::Error, text); break;
    default: break;
    }
}

void LogHandler::LogException(const std::string& message, const std::string& stackTrace) {
    std::string text = "message: ";
    text += message;
    text += "\n stack: ";
    text += stackTrace;
    globalLogger()->Log(LogLevel::Error, text);
}

} // namespace Tarsk::Systems

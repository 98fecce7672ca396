/*
 * Carries log lines between the engine and the logging library. CreateImpl keeps the current sink,
 * installs a LogHandler outside the editor, sets the global level and adds an appender that writes
 * to the kept sink. An engine line thus travels through LogHandler, the library and the appender
 * to the old sink. Load can add a socket appender beside it, and StopImpl puts the sink back and
 * closes the socket.
 */
#include "game/context/LogSystem.h"

#include <arpa/inet.h>

#include "engine/app/Application.h"
#include "engine/log/LogManager.h"
#include "game/context/LogHandler.h"

namespace Tarsk::Systems {

using Engine::LogLevel;
using Engine::LogManager;
using Engine::LogType;

namespace {

bool IsNumericAddress(const std::string& host) {
    unsigned char buffer[16];
    // inet_pton takes only numeric text, so a name such as "localhost" fails here without a DNS
    // look-up. The 16 bytes fit an IPv6 address, the larger of the two forms.
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

const std::shared_ptr<Engine::Logger>& Log() {
    static const std::shared_ptr<Engine::Logger> logger = LogManager::GetLogger("LogSystem");
    return logger;
}

} // namespace

LogSystem::LogSystem(Project::Settings::LogSettings settings) : settings(settings) {
    Engine::UnobservedFailures::SetLogging(true);
}

LogSystem::~LogSystem() {
    // Covers destruction without a stop; after StopImpl the pointer is already empty.
    if (sosMax) sosMax->Close();
}

bool LogSystem::IsEnabled(LogLevel level) { return level >= LogManager::globalLevel(); }

bool LogSystem::IsEnabled(LogType type) { return IsEnabled(Convert(type)); }

LogLevel LogSystem::Convert(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception: return LogLevel::Error;
    case LogType::Warning: return LogLevel::Warn;
    case LogType::Log: return LogLevel::Debug;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return LogLevel::Debug;
}

LogType LogSystem::Convert(LogLevel level) {
    switch (level) {
    case LogLevel::Warn: return LogType::Warning;
    case LogLevel::Error:
    case LogLevel::Fatal: return LogType::Error;
    default: return LogType::Log;
    }
}

void LogSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    defaultFormatter.emplace();
    engineLogHandler = Engine::Debug::Sink();
    if (!Engine::Application::isEditor()) {
        auto handler = std::make_shared<LogHandler>();
        engineLogHandler = handler->DefaultHandler();
        Engine::Debug::SetSink(handler);
    }
    LogManager::SetGlobalLevel(settings.logLevel);
    // Writes to the sink of before, never to the LogHandler, so nothing loops.
    LogManager::AddAppender([sink = engineLogHandler](const Engine::Logger& logger, LogLevel level,
                                                      const std::string& message) {
        // Example: "low memory" from the logger "GlobalLogger" at Warn reaches the sink as the
        // warning "GlobalLogger: low memory".
        std::string line = logger.name();
        line += ": ";
        line += message;
        sink->Write(Convert(level), line);
    });
}

Engine::Task<> LogSystem::StopImpl() {
    // Still null when CreateImpl has not run, and then there is no sink to put back.
    if (engineLogHandler) Engine::Debug::SetSink(engineLogHandler);
    LogManager::Reset();
    if (sosMax) {
        sosMax->Close();
        sosMax.reset();
    }
    co_return;
}

void LogSystem::Load(const std::string& sosHost, int sosPort) {
    if (!settings.useRemoteConsole) return;
    if (!IsNumericAddress(sosHost)) {
        Log()->Warn("The remote console's host is not a numeric IP address; no remote console is added");
        return;
    }
    AddSosMax(sosHost, sosPort);
}

void LogSystem::AddSosMax(const std::string& sosHost, int sosPort) {
    // A second Load keeps the first console, even when it names another host or port.
    if (sosMax) return;
    auto socket = std::make_shared<Engine::SocketAppender>();
    socket->Connect(sosHost, sosPort);
    // Stored only after Connect returns: if that throws, sosMax stays empty and a later Load can
    // try again.
    sosMax = socket;
    LogManager::AddAppender([socket, formatter = Engine::DefaultFormatter()](
                                const Engine::Logger& logger, LogLevel level, const std::string& message) {
        socket->Send(level, formatter.Format(logger, level, message));
    });
}

} // namespace Tarsk::Systems

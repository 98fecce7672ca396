/*
 * Opens its socket during construction, then turns each log call into one send on it.
 */
#include "game/context/SocketAppenderWrapper.h"

namespace Tarsk::Systems {

SocketAppenderWrapper::SocketAppenderWrapper(const std::string& address, int port)
    : socket(std::make_unique<Engine::SocketAppender>()) {
    socket->Connect(address, port);
}

void SocketAppenderWrapper::Appender(const Engine::Logger& logger, Engine::LogLevel level, const std::string& message) {
    // The layout is finished first, so the colour code encloses the whole line.
    socket->Send(level, colorFormater.Format(level, defaultFormatter.Format(logger, level, message)));
}

} // namespace Tarsk::Systems

#pragma once
// An appender that streams library messages to a remote console: the default layout, wrapped in the
// colour code of the level, sent through its own socket appender. Nothing in the game makes one.
#include <memory>
#include <string>

#include "engine/log/ColorCodeFormatter.h"
#include "engine/log/DefaultFormatter.h"
#include "engine/log/SocketAppender.h"

namespace Tarsk::Systems {

class SocketAppenderWrapper {
public:
    // A numeric IP address; anything else is FormatException before any connection is tried.
    SocketAppenderWrapper(const std::string& address, int port);

    void Appender(const Engine::Logger& logger, Engine::LogLevel level, const std::string& message);
    Engine::SocketAppender& Socket() { return *socket; }

private:
    Engine::DefaultFormatter defaultFormatter;
    std::unique_ptr<Engine::SocketAppender> socket;
    Engine::ColorCodeFormatter colorFormater;
};

} // namespace Tarsk::Systems

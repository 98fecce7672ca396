#pragma once
// Joins the logging library and the engine log. From Create until Stop, engine log lines go into the
// library under "GlobalLogger" (LogHandler; not in the editor, where the engine's sink stays), and
// every library message is written to the engine sink of before, as "name: message", typed by its
// level (Warn a warning; Error and Fatal an error; others a plain log). Stop puts that sink back and
// resets the library. Failures of tasks nobody awaits are logged as exceptions.
//
// Load adds the remote console (a socket appender) when the settings ask for it; a host that is not a
// numeric IP address logs a warning and adds nothing, so the loading flow never fails over it.
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Debug.h"
#include "engine/log/DefaultFormatter.h"
#include "engine/log/LogLevel.h"
#include "engine/log/SocketAppender.h"
#include "game/context/GameSettings.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class LogSystem : public System {
public:
    explicit LogSystem(Project::Settings::LogSettings settings);
    ~LogSystem() override;

    void Load(const std::string& sosHost, int sosPort);

    // The level passes the library's global threshold.
    static bool IsEnabled(Engine::LogLevel level);
    static bool IsEnabled(Engine::LogType type);
    // Error, Assert, Exception -> Error; Warning -> Warn; Log and anything else -> Debug.
    static Engine::LogLevel Convert(Engine::LogType type);
    // Warn -> Warning; Error, Fatal -> Error; anything else -> Log.
    static Engine::LogType Convert(Engine::LogLevel level);

    // The remote console's appender; none until Load added it.
    const std::shared_ptr<Engine::SocketAppender>& SosMax() const { return sosMax; }

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;
    Engine::Task<> StopImpl() override;

private:
    void AddSosMax(const std::string& sosHost, int sosPort);

    std::shared_ptr<Engine::ILogSink> engineLogHandler;
    Project::Settings::LogSettings settings;
    std::optional<Engine::DefaultFormatter> defaultFormatter;
    std::shared_ptr<Engine::SocketAppender> sosMax;
};

} // namespace Tarsk::Systems

/*
 * Follows log lines from the engine's debug calls and from named loggers through the log system to
 * the sink that was installed before it, and checks how levels and types convert on the way.
 * Starting the system outside the editor replaces the engine's sink, and stopping it puts the
 * earlier one back. The remote console cases open a real loopback socket and read what the system
 * sends. One further case covers the user record given to the crash reporter.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/log/LogManager.h"
#include "engine/sdk/CrashReporting.h"
#include "engine/tasks/Task.h"
#include "engine/testing/EngineTest.h"
#include "game/context/CrashReportSystem.h"
#include "game/context/LogHandler.h"
#include "game/context/LogSystem.h"

using namespace Engine;
using Project::Settings::LogSettings;
using Tarsk::Systems::CrashReportSystem;
using Tarsk::Systems::LogSystem;

namespace {

class LogSystemTest : public Testing::EngineTest {
protected:
    // Appenders and the logging of unobserved failures are set through static calls and outlive a
    // test's own objects, so they are undone here before the base fixture goes down.
    void TearDown() override {
        LogManager::Reset();
        UnobservedFailures::SetLogging(false);
        EngineTest::TearDown();
    }

    // Create is called with a null argument, and its effects are checked right after this returns,
    // with no frame run. The caller keeps the pointer so that it can stop the system itself.
    std::shared_ptr<LogSystem> Started(LogSettings settings = {}) {
        auto system = std::make_shared<LogSystem>(settings);
        system->Create(nullptr);
        return system;
    }
};

// A loopback TCP listener on a free port.
class Listener {
public:
    Listener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing the address leaves the port at 0, which asks the kernel to pick a free one. This
        // keeps parallel runs from colliding.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0)
            throw std::runtime_error("no loopback listener");
        socklen_t length = sizeof address;
        // Reads back the port the kernel chose. It comes in network byte order, hence ntohs.
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~Listener() {
        if (client >= 0) close(client);
        close(fd);
    }
    // Waits for a connection for at most the given time, so a test that expects none still ends. A
    // timeout and a poll error both give false.
    bool Accept(int timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        client = accept(fd, nullptr, nullptr);
        return client >= 0;
    }
    // Reads until a line feed arrives or the time is up.
    std::string ReadLine(int timeoutMs) {
        std::string data;
        // A steady clock keeps the deadline right even if the system time is changed during the
        // wait.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (data.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{client, POLLIN, 0};
            // Polls in slices of 50 ms so the loop gets back to its deadline check while nothing
            // arrives.
            if (poll(&p, 1, 50) <= 0) continue;
            char buffer[256];
            ssize_t n = read(client, buffer, sizeof buffer);
            // Zero means the peer closed the connection. What came in so far is still returned.
            if (n <= 0) break;
            // TCP may split one line over several reads, so the pieces are gathered until the line
            // feed is among them.
            data.append(buffer, static_cast<std::size_t>(n));
        }
        // Cuts at the first line feed: "ab\ncd" gives "ab". Without one, find returns npos and the
        // whole text comes back.
        return data.substr(0, data.find('\n'));
    }

    int fd = -1;
    int client = -1;
    int port = 0;
};

TEST_F(LogSystemTest, EngineLogsGoThroughTheGlobalLoggerToTheSinkOfBefore) {
    // Keeps the earlier sink, both to see that it was replaced and to see that Stop restores the
    // very same one.
    std::shared_ptr<ILogSink> before = Debug::Sink();
    auto system = Started();
    EXPECT_NE(Debug::Sink(), before);

    Debug::LogWarning("x");
    Debug::LogException(InvalidOperationException("m"));
    Debug::LogError("e");
    Debug::LogAssertion("a");
    Debug::Log("plain");
    EXPECT_EQ(log.sink().Entries().size(), 5u); // one line each: nothing loops through the handler
    EXPECT_TRUE(log.Contains(LogType::Warning, "GlobalLogger: x"));
    EXPECT_TRUE(log.Contains(LogType::Error, "GlobalLogger: message: m\n stack: "));
    EXPECT_TRUE(log.Contains(LogType::Error, "GlobalLogger: e"));
    // An assertion comes out as an error, because Assert becomes the level Error, which converts
    // back to the type Error.
    EXPECT_TRUE(log.Contains(LogType::Error, "GlobalLogger: a"));
    EXPECT_TRUE(log.Contains(LogType::Log, "GlobalLogger: plain"));

    // Fatal has no log type of its own and is written as an error.
    LogManager::GetLogger("ContentSystem")->Fatal("gone");
    EXPECT_TRUE(log.Contains(LogType::Error, "ContentSystem: gone"));

    system->Stop().Result();
    EXPECT_EQ(Debug::Sink(), before);
    // Clearing first lets the count below cover just the two calls after Stop. The named logger
    // has lost its output, so one entry remains, the direct warning.
    log.sink().Clear();
    LogManager::GetLogger("ContentSystem")->Error("after stop");
    Debug::LogWarning("direct");
    EXPECT_EQ(log.sink().Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "direct"));
}

TEST_F(LogSystemTest, AtTheWarnThresholdAnEngineLogWritesNothing) {
    LogSettings settings;
    settings.logLevel = LogLevel::Warn;
    auto system = Started(settings);
    Debug::Log("quiet");
    EXPECT_TRUE(log.sink().Entries().empty());
    Debug::LogWarning("loud");
    EXPECT_TRUE(log.Contains(LogType::Warning, "GlobalLogger: loud"));
    EXPECT_FALSE(LogSystem::IsEnabled(LogLevel::Info));
    EXPECT_TRUE(LogSystem::IsEnabled(LogLevel::Warn));
    EXPECT_FALSE(LogSystem::IsEnabled(LogType::Log)); // Log converts to Debug
    // Assert converts to Error, which lies above the Warn threshold.
    EXPECT_TRUE(LogSystem::IsEnabled(LogType::Assert));
}

TEST_F(LogSystemTest, InTheEditorTheEngineSinkStaysAndLibraryLinesReadNameColonMessage) {
    // Set before the system starts, since the sink is expected to be untouched as soon as Started
    // returns.
    Application::SetPlatform(RuntimePlatform::Editor);
    std::shared_ptr<ILogSink> before = Debug::Sink();
    auto system = Started();
    EXPECT_EQ(Debug::Sink(), before);
    Debug::LogWarning("straight");
    LogManager::GetLogger("LockitSystem")->Info("hello");
    EXPECT_TRUE(log.Contains(LogType::Warning, "straight"));
    EXPECT_TRUE(log.Contains(LogType::Log, "LockitSystem: hello"));
    system->Stop().Result();
    EXPECT_EQ(Debug::Sink(), before);
}

TEST_F(LogSystemTest, ForgottenTaskFailuresAreLoggedAsExceptions) {
    auto system = Started();
    // The co_return after the throw is unreachable, but it makes the lambda a coroutine. The
    // exception is then held by the task instead of leaving the call.
    [[maybe_unused]] auto failing = []() -> Task<> {
        throw InvalidOperationException("lost");
        co_return;
    };
    failing().Forget();
    // Checked without running a frame: the task fails before its first suspension, so Forget
    // already finds the failure.
    EXPECT_TRUE(log.Contains(LogType::Error, "GlobalLogger: message: lost\n stack: "));
}

TEST_F(LogSystemTest, ConversionTables) {
    // Convert(LogType) sends a plain log to Debug, while the handler's LogFormat sends it to Info.
    const std::tuple<LogType, LogLevel, LogLevel> types[] = {
        {LogType::Error, LogLevel::Error, LogLevel::Error},
        {LogType::Assert, LogLevel::Error, LogLevel::Error},
        {LogType::Warning, LogLevel::Warn, LogLevel::Warn},
        {LogType::Log, LogLevel::Debug, LogLevel::Info},
        {LogType::Exception, LogLevel::Error, LogLevel::Error},
    };
    LogLevel received = LogLevel::Off;
    // Records the level that reaches the appenders. No LogSystem is started here, so the handler
    // is tested on its own.
    LogManager::AddAppender([&](const Logger&, LogLevel level, const std::string&) { received = level; });
    Tarsk::Systems::LogHandler handler;
    for (const auto& [type, converted, formatted] : types) {
        EXPECT_EQ(LogSystem::Convert(type), converted) << static_cast<int>(type);
        // Off marks that nothing arrived. Without this reset, a call that logged nothing could
        // pass on the level left by the previous row.
        received = LogLevel::Off;
        handler.LogFormat(type, "t");
        EXPECT_EQ(received, formatted) << static_cast<int>(type);
    }
    // A value outside the enum falls back to Debug when converted, while the handler below drops
    // such a line, so received stays Off.
    EXPECT_EQ(LogSystem::Convert(static_cast<LogType>(9)), LogLevel::Debug);
    received = LogLevel::Off;
    handler.LogFormat(static_cast<LogType>(5), "ignored");
    EXPECT_EQ(received, LogLevel::Off);

    // The way back loses detail: On, Trace, Debug, Info and Off all become a plain log, and Fatal
    // joins Error.
    const std::pair<LogLevel, LogType> levels[] = {
        {LogLevel::On, LogType::Log},      {LogLevel::Trace, LogType::Log},  {LogLevel::Debug, LogType::Log},
        {LogLevel::Info, LogType::Log},    {LogLevel::Warn, LogType::Warning}, {LogLevel::Error, LogType::Error},
        {LogLevel::Fatal, LogType::Error}, {LogLevel::Off, LogType::Log},
    };
    for (const auto& [level, type] : levels) EXPECT_EQ(LogSystem::Convert(level), type) << static_cast<int>(level);
}

TEST_F(LogSystemTest, TheRemoteConsoleReceivesLoggedLinesWithTheirLevel) {
    Listener listener;
    LogSettings settings;
    settings.useRemoteConsole = true;
    auto system = Started(settings);
    system->Load("127.0.0.1", listener.port);
    ASSERT_TRUE(system->SosMax());
    // The connection can be up before this call, since the kernel completes it for a socket that
    // is already listening.
    ASSERT_TRUE(listener.Accept(3000));
    Debug::LogWarning("over the wire");
    std::string line = listener.ReadLine(3000);
    // rfind with position 0 matches at the start alone, so the line must begin with the level's
    // name and a tab.
    EXPECT_EQ(line.rfind("Warn\t", 0), 0u) << line;
    EXPECT_NE(line.find("GlobalLogger: over the wire"), std::string::npos) << line;
    system->Stop().Result();
    EXPECT_FALSE(system->SosMax());
}

TEST_F(LogSystemTest, WithoutTheRemoteConsoleSettingLoadConnectsNothing) {
    Listener listener;
    // Default settings leave the remote console off, so Load must ignore even an address that
    // would answer.
    auto system = Started();
    system->Load("127.0.0.1", listener.port);
    EXPECT_FALSE(system->SosMax());
    Debug::LogWarning("local only");
    EXPECT_FALSE(listener.Accept(200));
}

TEST_F(LogSystemTest, AHostNameLogsAWarningAndLoadCompletes) {
    LogSettings settings;
    settings.useRemoteConsole = true;
    auto system = Started(settings);
    // The host has to be a numeric address. A name is refused with one logged warning instead of
    // an exception, and the warning must not repeat the name given.
    EXPECT_NO_THROW(system->Load("localhost", 5001));
    EXPECT_FALSE(system->SosMax());
    auto warnings = log.Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("LogSystem: ", 0), 0u);
    EXPECT_EQ(warnings[0].find("localhost"), std::string::npos);
}

TEST_F(LogSystemTest, SetPlayerIdGivesTheCrashReporterAUserWithOnlyTheId) {
    // Fills in an email and a name first, so the check below shows that they are wiped and not
    // merely unset.
    CrashReporting::SetUser({"old", "old@example.invalid", "Old"});
    CrashReportSystem crash;
    crash.SetPlayerId("1234");
    EXPECT_EQ(CrashReporting::currentUser(), (CrashUser{"1234", "", ""}));
}

} // namespace

/*
 * Checks the way a log message travels: a named logger filters it by the global level and passes
 * it to the appenders in the order they were added, and formatters turn it into text. The socket
 * appender is tested against a real loopback listener, since it sends from the background. Its
 * counters can lag behind the calls, so those tests wait on a condition instead of sleeping for a
 * fixed time.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/log/ColorCodeFormatter.h"
#include "engine/log/DefaultFormatter.h"
#include "engine/log/LogManager.h"
#include "engine/log/SocketAppender.h"

using namespace Engine;

namespace {

// The level, appenders and loggers are static in LogManager. Resetting before and after keeps
// other tests' settings out and leaves none behind.
class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override { LogManager::Reset(); }
    void TearDown() override { LogManager::Reset(); }
};

// A listening loopback socket on a free port.
struct Listener {
    // A value of -1 means closed, which lets Close run twice: once by hand and again from the
    // destructor.
    int fd = -1;
    int port = 0;
    Listener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, the address asks for port 0, so the system picks a free one; getsockname then
        // reads the chosen number back. Once listening, the system completes a connection before
        // accept is called, so a test can connect first and read later.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
        ::listen(fd, 1);
    }
    ~Listener() { Close(); }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    // Accepts one peer and reads until `bytes` bytes came or the peer closed.
    std::string ReadFromPeer(std::size_t bytes) {
        // Blocks until a peer connects, so the appender's Connect must have been called before.
        int peer = ::accept(fd, nullptr, nullptr);
        std::string got;
        char buffer[512];
        // TCP keeps no message borders: one recv may bring part of a line or several lines. The
        // result can therefore be longer than the size asked for.
        while (got.size() < bytes) {
            ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
            // Zero means the peer closed and a negative value is an error; either way the text so
            // far is returned.
            if (n <= 0) break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(peer);
        return got;
    }
};

// Polls every 2 ms and gives up after 10 seconds with false, so a stuck sender fails the test
// instead of hanging it.
template <class F> bool WaitFor(F done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(EngineLogTypes, AssertionsAreTheirOwnTypeAndTheNumbersAreFixed) {
    ScopedLogCapture capture;
    Debug::LogAssertion("x > 0");
    ASSERT_EQ(capture.sink().Entries().size(), 1u);
    EXPECT_EQ(capture.sink().Entries()[0].type, LogType::Assert);
    EXPECT_EQ(capture.sink().Entries()[0].message, "x > 0");
    const std::pair<LogType, int> numbers[] = {{LogType::Error, 0},
                                               {LogType::Assert, 1},
                                               {LogType::Warning, 2},
                                               {LogType::Log, 3},
                                               {LogType::Exception, 4}};
    for (auto [type, number] : numbers)
        EXPECT_EQ(static_cast<int>(type), number);
}

TEST_F(LoggingTest, TheGlobalLevelLetsThroughMessagesAtOrAboveIt) {
    struct Case {
        LogLevel global, message;
        bool passes;
    };
    // On passes even Trace and Off blocks even Fatal. Between them a message passes at the global
    // level or above: with Warn set, Warn and Error pass and Info does not.
    const Case cases[] = {
        {LogLevel::On, LogLevel::Trace, true},   {LogLevel::On, LogLevel::Fatal, true},
        {LogLevel::Warn, LogLevel::Info, false}, {LogLevel::Warn, LogLevel::Warn, true},
        {LogLevel::Warn, LogLevel::Error, true}, {LogLevel::Fatal, LogLevel::Error, false},
        {LogLevel::Off, LogLevel::Fatal, false}, {LogLevel::Off, LogLevel::Off, false},
    };
    int received = 0;
    LogManager::AddAppender([&](const Logger&, LogLevel, const std::string&) { ++received; });
    auto logger = LogManager::GetLogger("LightingSystem");
    for (const auto& c : cases) {
        LogManager::SetGlobalLevel(c.global);
        received = 0;
        logger->Log(c.message, "m");
        EXPECT_EQ(received == 1, c.passes) << int(c.global) << " " << int(c.message);
        EXPECT_EQ(logger->IsEnabled(c.message), c.passes);
    }
}

TEST_F(LoggingTest, AppendersGetEveryMessageInOrderUntilRemovedOrReset) {
    auto logger = LogManager::GetLogger("ConnectionSystem");
    EXPECT_EQ(LogManager::GetLogger("ConnectionSystem"), logger);
    std::vector<std::string> seen;
    DefaultFormatter formatter;
    // The returned id is what RemoveAppender takes; a second removal with it reports false.
    int first = LogManager::AddAppender([&](const Logger& l, LogLevel level, const std::string& m) {
        seen.push_back("1" + formatter.Format(l, level, m));
    });
    LogManager::AddAppender([&](const Logger&, LogLevel, const std::string& m) { seen.push_back("2" + m); });
    logger->Warn("slow");
    EXPECT_EQ(seen, (std::vector<std::string>{"1[Warn] ConnectionSystem: slow", "2slow"}));

    EXPECT_TRUE(LogManager::RemoveAppender(first));
    EXPECT_FALSE(LogManager::RemoveAppender(first));
    seen.clear();
    logger->Info("up");
    EXPECT_EQ(seen, (std::vector<std::string>{"2up"}));

    LogManager::SetGlobalLevel(LogLevel::Error);
    LogManager::Reset();
    EXPECT_EQ(LogManager::globalLevel(), LogLevel::On);
    // Reset also forgets the loggers, so the same name now gives a new one. The old logger can
    // still be called but reaches no appender.
    EXPECT_NE(LogManager::GetLogger("ConnectionSystem"), logger);
    seen.clear();
    logger->Error("gone");
    EXPECT_TRUE(seen.empty());
}

TEST_F(LoggingTest, ColourCodesWrapTheTextByLevel) {
    ColorCodeFormatter colours;
    // The escape sequence with 33 switches the terminal to yellow and the one with 0 switches
    // back. Debug text is left without codes.
    EXPECT_EQ(colours.Format(LogLevel::Warn, "w"), "\x1b[33mw\x1b[0m");
    EXPECT_EQ(colours.Format(LogLevel::Debug, "d"), "d");
}

TEST(SocketAppenderTest, SendsOneLinePerMessageInOrder) {
    Listener listener;
    SocketAppender appender;
    // Sent before there is a connection, this line is queued and must still go out first.
    appender.Send(LogLevel::Warn, "x");
    appender.Connect("127.0.0.1", listener.port);
    // The line break is sent as a backslash and an n, since a raw one would split the message into
    // two lines for the reader.
    appender.Send(LogLevel::Error, "two\nlines");
    const std::string expected = "Warn\tx\nError\ttwo\\nlines\n";
    EXPECT_EQ(listener.ReadFromPeer(expected.size()), expected);
    // The bytes can arrive before the sender has raised its counter.
    EXPECT_TRUE(WaitFor([&] { return appender.sentCount() == 2; }));
    appender.Close();
    EXPECT_EQ(appender.droppedCount(), 0u);
}

TEST(SocketAppenderTest, AHostNameIsAFormatErrorBeforeAnyConnection) {
    SocketAppender appender;
    EXPECT_THROW(appender.Connect("logs.example.com", 4444), FormatException);
    EXPECT_NO_THROW(appender.Connect("::1", 1)); // still free to connect: nothing was started
}

TEST(SocketAppenderTest, LinesToARefusedPortAreDroppedAndCounted) {
    int port = 0;
    {
        // Borrows a free port and closes it again at the end of the block, so that a connection to
        // it is refused.
        Listener closed;
        port = closed.port;
    }
    SocketAppender appender;
    appender.Send(LogLevel::Info, "a");
    appender.Connect("127.0.0.1", port);
    ASSERT_TRUE(WaitFor([&] { return appender.connectionFailed(); }));
    EXPECT_NO_THROW(appender.Send(LogLevel::Info, "b"));
    // One line was waiting when the connection failed and one was sent after it; both are counted.
    EXPECT_EQ(appender.droppedCount(), 2u);
    EXPECT_EQ(appender.sentCount(), 0u);
}

TEST(SocketAppenderTest, AHeldSenderKeepsAtMostAThousandLines) {
    Listener listener;
    SocketAppender appender;
    // With the sender held, nothing leaves the queue during the loop, which makes the counts
    // exact.
    appender.HoldSenderForTests(true);
    appender.Connect("127.0.0.1", listener.port);
    for (int i = 0; i < 2000; ++i)
        appender.Send(LogLevel::Debug, std::to_string(i));
    EXPECT_EQ(appender.queuedCount(), SocketAppender::kMaxQueued);
    EXPECT_EQ(appender.droppedCount(), 1000u);
    appender.HoldSenderForTests(false);
    std::string got = listener.ReadFromPeer(std::string("Debug\t1000\n").size());
    EXPECT_EQ(got.substr(0, 11), "Debug\t1000\n"); // the oldest went first
}

} // namespace

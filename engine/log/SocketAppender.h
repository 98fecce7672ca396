#pragma once
// Streams log lines to a remote console over TCP. Each message is one UTF-8 line: the level name, a
// tab, the text with line feeds written as "\n", and a line feed. Lines go out from a worker thread
// through a queue of at most kMaxQueued lines; when it is full the oldest line is dropped and counted.
// Once the connection fails (refused, reset), queued and later lines are dropped and counted; no
// connection failure ever reaches the caller.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/log/LogLevel.h"

namespace Engine {

class SocketAppender {
public:
    static constexpr std::size_t kMaxQueued = 1000;

    SocketAppender() = default;
    ~SocketAppender();
    SocketAppender(const SocketAppender&) = delete;
    SocketAppender& operator=(const SocketAppender&) = delete;

    // A numeric IPv4 or IPv6 address; anything else (a host name) is FormatException before any
    // connection is tried. Connecting happens on the worker thread. A second Connect is
    // InvalidOperationException.
    void Connect(const std::string& address, int port);
    void Send(LogLevel level, const std::string& text);
    // Stops the worker (lines still queued are dropped) and closes the connection.
    void Close();

    std::size_t queuedCount() const;
    std::size_t droppedCount() const;
    std::size_t sentCount() const;
    bool connectionFailed() const;

    // Test support: while held the worker takes no line from the queue.
    void HoldSenderForTests(bool hold);

    // The wire form of one message.
    static std::string Line(LogLevel level, const std::string& text);

private:
    void Run(std::string address, int port, bool v6);
    bool SendAll(int fd, const std::string& line);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    std::size_t dropped_ = 0;
    std::size_t sent_ = 0;
    bool failed_ = false;
    bool stop_ = false;
    bool held_ = false;
    bool started_ = false;
    std::thread worker_;
};

} // namespace Engine

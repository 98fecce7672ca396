/*
 * Formats lines on the caller's thread and sends them over TCP from one worker. Send queues a line
 * and wakes the worker; Run connects, then takes one line at a time and writes it with the lock
 * released. The queue, counters and flags are shared under mutex_. Lines sent before Connect wait
 * in the queue, and an appender can be connected only once, even after Close.
 */
#include "engine/log/SocketAppender.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {
constexpr auto kConnectTimeout = std::chrono::seconds(5);
// Length of one wait during connecting, and so roughly how long a Close in that phase waits for
// the worker to notice.
constexpr int kPollSliceMs = 50;
} // namespace

// The worker must be joined first: destroying a joinable std::thread terminates the process.
SocketAppender::~SocketAppender() {
    Close();
}

std::string SocketAppender::Line(LogLevel level, const std::string& text) {
    std::string line(LogLevelName(level));
    line += '\t';
    line.reserve(line.size() + text.size() + 1);
    // Line feeds are escaped so that one message stays one line. At Warn, an "a" and a "b" with a
    // line feed between them become Warn, a tab, a\nb and the closing line feed.
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    line += '\n';
    return line;
}

void SocketAppender::Connect(const std::string& address, int port) {
    in_addr v4{};
    in6_addr v6{};
    // Both checks come before started_ is set, so a bad address or port leaves the appender free
    // for another Connect.
    bool isV4 = inet_pton(AF_INET, address.c_str(), &v4) == 1;
    bool isV6 = !isV4 && inet_pton(AF_INET6, address.c_str(), &v6) == 1;
    if (!isV4 && !isV6) throw FormatException("An invalid IP address was specified.");
    if (port < 0 || port > 65535) throw ArgumentOutOfRangeException("port");
    std::lock_guard lock(mutex_);
    if (started_) throw InvalidOperationException("The socket appender is already connected.");
    started_ = true;
    // Clears the flag left by a Close that came before Connect; otherwise the worker would stop at
    // once.
    stop_ = false;
    // The address is captured by copy, since the caller's string may be gone before the worker
    // reads it.
    worker_ = std::thread([this, address, port, isV6] { Run(address, port, isV6); });
}

void SocketAppender::Send(LogLevel level, const std::string& text) {
    std::string line = Line(level, text);
    {
        std::lock_guard lock(mutex_);
        if (failed_) {
            ++dropped_;
            return;
        }
        // With 1000 lines waiting, the next one pushes out the oldest, so the caller never waits
        // for room.
        if (queue_.size() >= kMaxQueued) {
            queue_.pop_front();
            ++dropped_;
        }
        queue_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void SocketAppender::Close() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    // The lock is released by now, because the worker needs it to see stop_. Without a Connect, or
    // on a second Close, there is nothing to join.
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    dropped_ += queue_.size();
    queue_.clear();
}

std::size_t SocketAppender::queuedCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}
std::size_t SocketAppender::droppedCount() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}
std::size_t SocketAppender::sentCount() const {
    std::lock_guard lock(mutex_);
    return sent_;
}
bool SocketAppender::connectionFailed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void SocketAppender::HoldSenderForTests(bool hold) {
    {
        std::lock_guard lock(mutex_);
        held_ = hold;
    }
    wake_.notify_all();
}

bool SocketAppender::SendAll(int fd, const std::string& line) {
    std::size_t done = 0;
    while (done < line.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE, which by default ends the process.
        ssize_t n = ::send(fd, line.data() + done, line.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // send may take only part of the data: after 60 of 100 bytes the loop goes on with the
        // last 40.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void SocketAppender::Run(std::string address, int port, bool v6) {
    // Large enough and suitably aligned for either address family.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET6, address.c_str(), &a->sin6_addr);
        length = sizeof(sockaddr_in6);
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&storage);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, address.c_str(), &a->sin_addr);
        length = sizeof(sockaddr_in);
    }

    // Sets failed_ and empties the queue under one lock, so no Send can slip a line in between
    // that nobody would take out.
    auto fail = [this](int fd) {
        if (fd >= 0) ::close(fd);
        std::lock_guard lock(mutex_);
        failed_ = true;
        dropped_ += queue_.size();
        queue_.clear();
    };

    // Non-blocking connect in slices, so Close never waits for a slow peer.
    int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return fail(-1);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&storage), length);
    // EINPROGRESS only means that the connection is still being made; an immediate success skips
    // the wait below.
    if (rc < 0 && errno != EINPROGRESS) return fail(fd);
    if (rc < 0) {
        auto deadline = std::chrono::steady_clock::now() + kConnectTimeout;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stop_) return (void)::close(fd);
            }
            pollfd p{fd, POLLOUT, 0};
            int ready = ::poll(&p, 1, kPollSliceMs);
            if (ready > 0) break;
            if (ready < 0 && errno != EINTR) return fail(fd);
            if (std::chrono::steady_clock::now() >= deadline) return fail(fd);
        }
        int error = 0;
        socklen_t size = sizeof(error);
        // The socket also becomes writable when connecting has failed, so SO_ERROR has to tell the
        // two apart.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) < 0 || error != 0) return fail(fd);
    }
    // Back to blocking mode, so that a full send buffer makes send wait rather than return EAGAIN,
    // which SendAll would report as a failure.
    int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    for (;;) {
        std::string line;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested before sleeping, so lines queued during connecting are
            // found. stop_ ends the wait even while the sender is held.
            wake_.wait(lock, [this] { return stop_ || (!held_ && !queue_.empty()); });
            if (stop_) break;
            line = std::move(queue_.front());
            queue_.pop_front();
        }
        if (!SendAll(fd, line)) {
            {
                std::lock_guard lock(mutex_);
                // This line has already left the queue, so fail would not count it.
                ++dropped_;
            }
            return fail(fd);
        }
        std::lock_guard lock(mutex_);
        ++sent_;
    }
    ::close(fd);
}

} // namespace Engine

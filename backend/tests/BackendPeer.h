#pragma once
// Runs tools/backend/backend_peer.py on the system interpreter and reads what it logged.
#include <string>
#include <sys/types.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace VessikClient::Testing {

class BackendPeer {
public:
    explicit BackendPeer(const std::vector<std::string>& flags);
    ~BackendPeer();
    BackendPeer(const BackendPeer&) = delete;
    BackendPeer& operator=(const BackendPeer&) = delete;

    // Whether the peer runs; why not otherwise.
    bool started() const { return port_ != 0; }
    const std::string& failure() const { return failure_; }
    unsigned short port() const { return port_; }

    // One command line on the peer's standard input ("drop", "refuse N").
    void Command(const std::string& line);
    // Every record logged so far, optionally only those of one event.
    std::vector<nlohmann::json> Log(const std::string& event = "") const;
    // The frames that came in on connection conn.
    std::vector<nlohmann::json> In(int conn) const;
    std::size_t Upgrades() const { return Log("upgrade").size(); }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    unsigned short port_ = 0;
    std::string failure_;
    std::string logPath_;
};

// Whether a missing peer fails the test (in CI) rather than skipping it.
bool PeerRequired();

} // namespace VessikClient::Testing

// Starts a peer named `name`; skips the test outside CI when the interpreter cannot run it.
#define START_BACKEND_PEER(name, ...)                                                                        \
    ::VessikClient::Testing::BackendPeer name(__VA_ARGS__);                                                  \
    if (!name.started()) {                                                                                   \
        if (::VessikClient::Testing::PeerRequired()) FAIL() << "backend peer: " << name.failure();           \
        GTEST_SKIP() << "the backend peer needs Debian's python3 with python3-protobuf: " << name.failure(); \
    }

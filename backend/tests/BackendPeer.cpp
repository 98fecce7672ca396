/*
 * Starts a Python peer process through /bin/sh, learns its port from the first line it prints, and
 * reads its JSON-lines log back for the tests. The constructor does the whole start: it either
 * sets port_, which is what started() looks at, or leaves a reason in failure_. After that,
 * commands go down a pipe to the child's standard input, while records come back only through the
 * log file. The destructor closes that pipe first, then waits for the child, then removes the log.
 */
#include "backend/tests/BackendPeer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace VessikClient::Testing {

namespace {

// Single quotes stop the shell from expanding anything inside; a quote in the argument closes,
// escapes and reopens them, so it's becomes 'it'\''s'.
std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The first line of the child's output, or empty once it ends or the time runs out.
std::string FirstLine(int fd, int milliseconds) {
    std::string line;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, milliseconds) <= 0) return "";
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        // Output that ends without a newline still counts as a line, so a last message can become
        // the failure text.
        if (n <= 0) return line.empty() ? "" : line;
        if (c == '\n') return line;
        line += c;
    }
}

} // namespace

bool PeerRequired() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

BackendPeer::BackendPeer(const std::vector<std::string>& flags) {
    // A write to a peer that has gone must fail, not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    // Process id plus counter gives each peer its own log, even with several peers in one test.
    static int counter = 0;
    logPath_ = (std::filesystem::temp_directory_path() / ("ktvr_backend_peer_" + std::to_string(getpid()) +
                                                          "_" + std::to_string(++counter) + ".jsonl"))
                   .string();
    std::filesystem::remove(logPath_);
    std::string command = "PATH=$(getconf PATH) exec python3 " +
                          Quote(std::string(KTVR_SOURCE_DIR) + "/tools/backend/backend_peer.py") +
                          " --python-dir " + Quote(KTVR_BACKEND_PYTHON_DIR) + " --log " + Quote(logPath_);
    for (const auto& flag : flags)
        command += " " + Quote(flag);

    int in[2];
    int out[2];
    // dup2 clears close-on-exec on descriptors 0 and 1 only. A stray copy of the write end in
    // another child would keep the peer's input open and the destructor waiting.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        failure_ = "pipe failed";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    const int spawned = posix_spawn(&pid_, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the child's ends closed here, FirstLine sees the end of the output if the child dies.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    if (spawned != 0) {
        pid_ = -1;
        close(out[0]);
        failure_ = std::string("cannot start /bin/sh: ") + std::strerror(spawned);
        return;
    }
    const std::string line = FirstLine(out[0], 15000);
    close(out[0]);
    // Text that does not start with a number gives 0 and is reported as the failure.
    const int port = std::atoi(line.c_str());
    if (port <= 0 || port > 65535) {
        failure_ = line.empty() ? "the peer printed no port" : line;
        return;
    }
    port_ = static_cast<unsigned short>(port);
}

BackendPeer::~BackendPeer() {
    // The peer ends when its standard input closes.
    if (input_ >= 0) close(input_);
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    std::error_code ignored;
    std::filesystem::remove(logPath_, ignored);
}

void BackendPeer::Command(const std::string& line) {
    const std::string text = line + "\n";
    if (write(input_, text.data(), text.size()) < 0) failure_ = "command not delivered";
}

std::vector<nlohmann::json> BackendPeer::Log(const std::string& event) const {
    std::vector<nlohmann::json> records;
    std::ifstream in(logPath_);
    std::string line;
    // The file is read afresh on each call, so a polling test sees new records.
    while (std::getline(in, line)) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded()) continue; // a line still being written
        if (event.empty() || record.value("event", "") == event) records.push_back(std::move(record));
    }
    return records;
}

std::vector<nlohmann::json> BackendPeer::In(int conn) const {
    std::vector<nlohmann::json> frames;
    for (auto& record : Log("in"))
        if (record["conn"] == conn) frames.push_back(record);
    return frames;
}

} // namespace VessikClient::Testing

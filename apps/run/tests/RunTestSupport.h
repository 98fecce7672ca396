#pragma once
// Runs the runner's command line in the test's process and keeps what it printed and wrote.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/run/CommandLine.h"
#include "engine/tests/TemporaryFolder.h"

namespace Ktvr::Run::Testing {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
    // The --out file's text (empty when none was written).
    std::string json;

    nlohmann::ordered_json Json() const { return nlohmann::ordered_json::parse(json); }
};

// Puts --out (a file of its own) before the arguments.
inline Outcome RunWith(std::vector<std::string> args, const Faults& faults = {}) {
    Engine::Testing::TemporaryFolder folder;
    const auto out = folder.path() / "run.json";
    args.insert(args.begin(), {"--out", out.string()});
    std::ostringstream printed, errors;
    Outcome outcome;
    outcome.code = RunCommandLine(args, printed, errors, faults);
    outcome.out = printed.str();
    outcome.err = errors.str();
    outcome.json = Engine::Testing::TemporaryFolder::Read(out);
    return outcome;
}

// The runner's program in a process of its own: its standard output on a pipe the test reads, its
// standard error in `folder`/err.txt, and TMPDIR set to `folder`/tmp, where its scratch folder goes.
// Killed and reaped at the end if it still runs.
class Program {
public:
    Program(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder)
        : errPath(folder / "err.txt"), scratch(folder / "tmp") {
        std::filesystem::create_directories(scratch);
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        reading = pipeEnds[0];
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env{"TMPDIR=" + scratch.string()};
        for (char** at = environ; *at; ++at)
            if (std::string(*at).rfind("TMPDIR=", 0) != 0) env.emplace_back(*at);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The test's own ignored or caught signals are not the program's.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&attributes, &all);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        auto argvPointers = Pointers(argv);
        auto envPointers = Pointers(env);
        const int failed = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argvPointers.data(),
                                         envPointers.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        if (failed != 0) throw std::runtime_error("cannot start " + program);
    }
    ~Program() {
        CloseOutput();
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            Wait();
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The next line of its standard output (without the line feed); none at its end or after a
    // minute without one.
    std::optional<std::string> ReadLine() {
        while (true) {
            if (auto end = buffered.find('\n'); end != std::string::npos) {
                std::string line = buffered.substr(0, end);
                buffered.erase(0, end + 1);
                return line;
            }
            if (reading < 0) return std::nullopt;
            pollfd ready{reading, POLLIN, 0};
            if (::poll(&ready, 1, 60000) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t got = ::read(reading, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return std::nullopt;
            buffered.append(chunk, static_cast<std::size_t>(got));
        }
    }
    // Reads lines until one holds `text`; false at the end of the output.
    bool ReadUntil(const std::string& text) {
        while (auto line = ReadLine())
            if (line->find(text) != std::string::npos) return true;
        return false;
    }
    void Signal(int signal) const { ::kill(pid, signal); }
    // Closes the reading end of its standard output.
    void CloseOutput() {
        if (reading >= 0) ::close(reading);
        reading = -1;
    }
    // Waits for its end; the wait status (WIFEXITED, WEXITSTATUS, WIFSIGNALED, WTERMSIG).
    int Wait() {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
        return status;
    }
    std::string Err() const { return Engine::Testing::TemporaryFolder::Read(errPath); }
    // What is left in its TMPDIR.
    std::vector<std::filesystem::path> ScratchLeft() const {
        return {std::filesystem::directory_iterator(scratch), std::filesystem::directory_iterator()};
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (auto& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    std::filesystem::path errPath;
    std::filesystem::path scratch;
    pid_t pid = -1;
    int reading = -1;
    std::string buffered;
};

// The text against the golden file of that name (KTVR_UPDATE_GOLDEN=1 rewrites the file instead). Only
// the sources that compare golden files are given KTVR_RUN_GOLDEN_DIR.
#ifdef KTVR_RUN_GOLDEN_DIR
inline void ExpectGolden(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(KTVR_RUN_GOLDEN_DIR) / name;
    const char* update = std::getenv("KTVR_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing; KTVR_UPDATE_GOLDEN=1 writes it";
    EXPECT_EQ(text, Engine::Testing::TemporaryFolder::Read(path)) << "differs from " << path;
}
#endif

} // namespace Ktvr::Run::Testing

/*
 * Gives web tests a local HTTP or HTTPS server and a temporary certificate, each cleaned up by its
 * destructor. The server is a Python script with pipes on its standard input and output: it
 * reports its port on the output and stops when the input closes. StepUntil runs the frame loop
 * while a test waits for a result. The certificate's files go with its object, so keep it alive
 * while a server uses them.
 */
#include "engine/testing/WebRequestTestServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/web/WebRequest.h"

// POSIX leaves this declaration to the program; it hands our environment to the child.
extern char** environ;

namespace Engine::Testing {

namespace {
// Wraps text as one shell word. A quote inside closes the string, adds an escaped quote and opens
// it again, so it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string Run(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run: " + command);
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    if (pclose(pipe) != 0) throw std::runtime_error("command failed: " + command);
    return out;
}
} // namespace

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("KTVR_SOURCE_DIR");
    if (dir && *dir) return dir;
    // Run by hand from a build directory: the nearest folder above that holds the tools.
    for (auto at = std::filesystem::current_path(); !at.empty(); at = at.parent_path()) {
        if (std::filesystem::exists(at / "tools/http/loopback_server.py")) return at;
        // The root is its own parent, so without this check the climb would never end.
        if (at == at.parent_path()) break;
    }
    return std::filesystem::current_path();
}

TestCertificate::TestCertificate() {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "ktvr-tls-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    dir_ = pattern;
    cert_ = dir_ / "cert.pem";
    key_ = dir_ / "key.pem";
    // The address goes into subjectAltName because clients match an IP host against it. -nodes
    // leaves the key without a passphrase, so nothing prompts for one.
    Run("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
        " -keyout " + Quote(key_.string()) + " -out " + Quote(cert_.string()) + " 2>/dev/null");
    std::string hex = Run("openssl x509 -in " + Quote(cert_.string()) +
                          " -noout -pubkey | openssl rsa -pubin -RSAPublicKey_out -outform DER 2>/dev/null | od -An -v -tx1");
    // Keeps only the digits of the dump, in upper case: " 0a ff" becomes "0AFF".
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c))) publicKeyHex_ += static_cast<char>(std::toupper(c));
}

TestCertificate::~TestCertificate() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

LoopbackHttpServer::LoopbackHttpServer(const TestCertificate* tls) : tls_(tls != nullptr) {
    if (tls)
        Start({"--cert", tls->certificate().string(), "--key", tls->key().string()});
    else
        Start({});
}

LoopbackHttpServer::LoopbackHttpServer(const std::filesystem::path& folder) { Start({"--folder", folder.string()}); }

void LoopbackHttpServer::Start(std::vector<std::string> options) {
    int in[2], out[2];
    if (pipe(in) != 0) throw std::runtime_error("pipe failed");
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        throw std::runtime_error("pipe failed");
    }
    // The system interpreter, not whatever python3 comes first on PATH.
    std::vector<std::string> args = {"/bin/sh", "-c", "PATH=$(getconf PATH) exec python3 \"$0\" \"$@\"",
                                      (SourceDir() / "tools/http/loopback_server.py").string()};
    // The shell takes the script path as $0 and these options as $@, so spaces in them need no
    // quoting. Its exec makes the spawned process the server itself, which is what Stop waits for
    // and kills.
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers lead into args, which must not change until the spawn is done.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The child must not keep the write end of its own input, or it would never see that input
    // close.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here, so that a server that dies shows up as end of file on
    // out[0].
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        throw std::runtime_error("cannot start the loopback server");
    }
    pid_ = pid;
    stdinFd_ = in[1];

    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // Polls in steps of 100 ms, so the deadline is checked again even when the server prints
        // nothing.
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0) continue;
        char buffer[64];
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    // Nobody reads the server's standard output after this, so it must not depend on writing more
    // there.
    close(out[0]);
    // Empty or non-numeric text gives 0, which the next check treats as a failed start.
    port_ = std::atoi(line.c_str());
    if (port_ <= 0) {
        // The destructor does not run when a constructor throws, so the process and pipe are
        // released here.
        Stop();
        throw std::runtime_error("the loopback server did not report its port");
    }
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

// May be called again: both members are set to -1 once dealt with.
void LoopbackHttpServer::Stop() {
    if (stdinFd_ >= 0) close(stdinFd_);
    stdinFd_ = -1;
    if (pid_ <= 0) return;
    // Closing its input stops the server; a stuck one is killed after two seconds.
    for (int i = 0; i < 200; ++i) {
        // A successful waitpid also reaps the child, so no zombie is left. 200 tries 10 ms apart
        // make the two seconds.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

// The path must bring its own leading slash, since none is added after the port.
std::string LoopbackHttpServer::Url(std::string_view path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// The limit is real time, while game time moves 1/60 s per pass however long the pass took. The
// condition is tested before the deadline, so one met late still returns true.
bool StepUntil(const std::function<bool()>& done, double wallSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        WebRequest::WaitForActivity(10);
        Application::Step(1.0f / 60);
    }
    return true;
}

} // namespace Engine::Testing

/*
 * Runs Python's file server as a child process and learns its process id and port from the first
 * two lines of its output. The constructor returns only when both are known, so BaseUrl is usable
 * for the object's whole life, and the destructor stops the process.
 */
#include "localisation/tests/StaticHttpServer.h"

#include <signal.h>

#include <cstdlib>
#include <stdexcept>

namespace ZEV::LockitManager::Testing {

namespace {
// A quote inside the text closes the quoted part, adds an escaped quote and opens a new part: it's
// becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string ReadLine(std::FILE* file) {
    char line[512];
    return std::fgets(line, sizeof line, file) ? line : "";
}
} // namespace

StaticHttpServer::StaticHttpServer(const std::filesystem::path& folder) {
    // The shell prints its process id and becomes the server, which announces its port on its first line.
    const std::string command = "echo $$; PATH=$(getconf PATH) exec python3 -u -m http.server 0 --bind 127.0.0.1 --directory " +
                                Quote(folder.string()) + " 2>/dev/null";
    output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start the static file server");
    pid = std::atoi(ReadLine(output).c_str());
    const std::string banner = ReadLine(output);
    const auto at = banner.find(" port ");
    // Skips the 6 characters of " port "; atoi then stops at the first character that is not a
    // digit.
    if (at != std::string::npos) port = std::atoi(banner.c_str() + at + 6);
    if (pid <= 0 || port <= 0) {
        if (pid > 0) kill(pid, SIGTERM);
        pclose(output);
        throw std::runtime_error("the static file server did not report its port: " + banner);
    }
}

StaticHttpServer::~StaticHttpServer() {
    // The signal must come first, because pclose waits for the process to end.
    kill(pid, SIGTERM);
    pclose(output);
}

std::string StaticHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

} // namespace ZEV::LockitManager::Testing

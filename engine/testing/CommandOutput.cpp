/*
 * Collects a command's output through popen, by byte count so that zero bytes survive; pclose then
 * waits for the exit, whose status decides whether the text is returned.
 */
#include "engine/testing/CommandOutput.h"

#include <array>
#include <cstdio>

namespace Engine::Testing {

std::optional<std::string> CommandOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), read);
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

} // namespace Engine::Testing

#pragma once
// Runs a shell command for a test (a peer tool: sha256sum, protoc) and reads what it prints.
#include <optional>
#include <string>

namespace Engine::Testing {

// What the command printed on standard output; none when it could not run or exited non-zero.
std::optional<std::string> CommandOutput(const std::string& command);

} // namespace Engine::Testing

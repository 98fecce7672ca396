#pragma once
// Runs cases through the RFC 6902 library of the system Python (game/tests/content/jsonpatch_peer.py).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/base/Json.h"
#include "engine/testing/WebRequestTestServer.h"

namespace ContentTest {

// The peer's answers, one per case, in order.
inline ZEV::Base::JsonValue RunJsonPatchPeer(const ZEV::Base::JsonValue& cases) {
    std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("jsonpatch_peer_" + std::to_string(::getpid()) + ".json");
    std::ofstream(input) << cases.dump();
    std::string script = (Engine::Testing::SourceDir() / "game/tests/content/jsonpatch_peer.py").string();
    // The system interpreter, which has the library, not whatever python3 comes first on PATH.
    std::string command = "PATH=$(getconf PATH) python3 '" + script + "' < '" + input.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (pipe) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        pclose(pipe);
    }
    std::filesystem::remove(input);
    auto answers = ZEV::Base::Json::Deserialize(output);
    if (!answers.is_array() || answers.size() != cases.size())
        throw std::runtime_error("the jsonpatch peer did not answer: " + output);
    return answers;
}

inline ZEV::Base::JsonValue ApplyCase(const std::string& document, const std::string& patch) {
    return {{"apply", {document, patch}}};
}

} // namespace ContentTest

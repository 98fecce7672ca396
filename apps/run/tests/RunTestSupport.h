#pragma once
// Runs the runner's command line in the test's process and keeps what it printed and wrote.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

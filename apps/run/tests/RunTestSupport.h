#pragma once
// Runs the runner's command line in the test's process and keeps what it printed and wrote.
#include <sstream>
#include <string>
#include <vector>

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

} // namespace Ktvr::Run::Testing

#pragma once
// The runner's command line from arguments to exit code: the usage text and code 2 for a command line
// it cannot play, the run, and the JSON summary written to --out (also after a fault, with "error").
#include <ostream>
#include <string>
#include <vector>

#include "apps/run/Play.h"

namespace Ktvr::Run {

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Faults& faults = {});

} // namespace Ktvr::Run

#include "apps/run/CommandLine.h"

#include "apps/run/Options.h"
#include "apps/run/Report.h"

namespace Ktvr::Run {

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Faults& faults) {
    Options options;
    try {
        options = Options::Parse(args);
    } catch (const UsageError& e) {
        err << "ktvr-run: " << e.what() << "\n\n" << Options::Usage();
        return BadUsage;
    }
    if (options.help) {
        out << Options::Usage();
        return Success;
    }
    Report report(out, options.quiet, options.hunts);
    int code = Play(options, report, faults).Run();
    if (options.out) {
        std::string failure;
        if (!report.WriteJson(*options.out, failure)) {
            err << "ktvr-run: " << failure << "\n";
            if (code == Success) code = FailedTask;
        }
    }
    return code;
}

} // namespace Ktvr::Run

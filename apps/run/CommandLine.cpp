#include "apps/run/CommandLine.h"

#include "apps/run/Options.h"
#include "apps/run/Report.h"
#include "engine/app/Prefs.h"

namespace Ktvr::Run {

namespace {

// The stored preferences' warnings (a file that could not be read, a corrupt one moved aside) go to
// standard error while the run lives: the game's log, where the store also writes them, is not printed.
class PrefsWarnings {
public:
    explicit PrefsWarnings(std::ostream& err) { Engine::Prefs::SetWarningListener(&Print, &err); }
    ~PrefsWarnings() { Engine::Prefs::SetWarningListener(nullptr, nullptr); }
    PrefsWarnings(const PrefsWarnings&) = delete;
    PrefsWarnings& operator=(const PrefsWarnings&) = delete;

private:
    static void Print(const std::string& warning, void* err) {
        *static_cast<std::ostream*>(err) << "ktvr-run: " << warning << "\n";
    }
};

} // namespace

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
    // What would only fail after the hunts is found before the first frame.
    if (options.out) {
        if (auto refused = Report::CheckOutput(*options.out)) {
            err << "ktvr-run: " << refused->message << "\n";
            return refused->code;
        }
    }
    if (options.wave) {
        const int waves = LocalWaveCount();
        if (*options.wave >= waves) {
            err << "ktvr-run: --wave " << *options.wave << ": the local game has " << Report::Count(waves, "wave")
                << " (0 to " << waves - 1 << ")\n";
            return BadUsage;
        }
    }
    Report report(out, err, options.quiet, options.hunts);
    int code = 0;
    {
        PrefsWarnings warnings(err);
        code = Play(options, report, faults).Run();
    }
    if (options.out) {
        std::string failure;
        if (!report.WriteJson(*options.out, failure)) {
            err << "ktvr-run: " << failure << "\n";
            if (code == Success) code = OutputFailure;
        }
    }
    return code;
}

} // namespace Ktvr::Run

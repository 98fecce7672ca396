#pragma once
// The online hunt, played after the local hunts once the local scene is gone: the metagame started by
// its initializer (a release build, one unencrypted configuration on the backend's host and port)
// over the standard hunt's scene, templates and settings, the loading screen's sign-in up to the main
// screen, one launch (the begin request) with the run's next hunt seed, the hunt played by the bot
// with the run's strategy, its result request and the backend's reply. A hunt past the deadline ends
// it with Deadline, every other failure on the way with OnlineFailure; the metagame is stopped and the
// engine reset before Run returns.
#include "apps/run/Options.h"
#include "apps/run/Report.h"

namespace Ktvr::Run {

class Online {
public:
    // The backend from `options.online`, the bot's strategy and the hunt's deadline from `options`.
    Online(const Options& options, Report& report);

    // Plays the hunt from `huntSeed`; fills the report's online section and returns the exit code. Its
    // printed times follow on from `localEnd`, the simulated time the local half ended at.
    int Run(int huntSeed, double localEnd);
    // The printed time the online half ended at.
    double EndedAt() const;

private:
    // Records the fault without the backend's address and prints it with the address.
    void Fail(int code, const std::string& message);

    OnlineAddress address;
    Strategy strategy;
    double maxSimSeconds;
    Report& report;
};

} // namespace Ktvr::Run

#pragma once
// The online hunt, played after the local hunts once the local scene is gone: the metagame started by
// its initializer (a release build, one unencrypted configuration on the backend's host and port),
// the loading screen's sign-in up to the main screen, one launch (the begin request) with the run's
// next hunt seed, the hunt's result request and the backend's reply. Every failure on the way ends it
// with OnlineFailure; the metagame is stopped and the engine reset before Run returns.
#include "apps/run/Options.h"
#include "apps/run/Report.h"

namespace Ktvr::Run {

class Online {
public:
    Online(const OnlineAddress& address, Report& report);

    // Plays the hunt from `huntSeed`; fills the report's online section and returns the exit code.
    int Run(int huntSeed);

private:
    OnlineAddress address;
    Report& report;
};

} // namespace Ktvr::Run

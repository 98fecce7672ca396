#pragma once
// One run: the local scene built as the local game's tests build it (the embedded fixtures, the
// standard hunt's scene and templates), booted from the seed, stepped frame by frame on the virtual
// clock. On each fresh main screen it fires the begin-hunt command, lets the bot play, records the
// summary, closes it (which claims the reward) and records the player; then the next hunt.
//
// The first fault ends the run with its exit code (see ExitCode); so do a caught SIGINT or SIGTERM and
// a line the report could not print, each at the next frame boundary. Whatever ended it, a running
// hunt is brought to its end and the scene is torn down (the context stopped, pending tasks
// cancelled, the engine reset) before Run returns.
#include <cstddef>
#include <functional>
#include <string>

#include "apps/run/Options.h"
#include "apps/run/Report.h"

namespace Ktvr::Run {

// Faults the runner's tests inject; the game's code has no part in them.
struct Faults {
    // The wave index is moved past the waves before the first hunt, so the launch fails.
    bool failLaunch = false;
    // A task that fails with nobody awaiting it is started in the first hunt's rush.
    bool unobservedFailure = false;
    // A prey object is rented from the hunt's pool after the first summary and never given back.
    bool keepPreyOutOfPool = false;
};

// The scene's objects (transforms, active or not) outside the pools, and those parked in them.
struct SceneCounts {
    std::size_t live = 0;
    std::size_t parked = 0;
};
SceneCounts CountScene();

// The waves of the local game's settings, read without booting it (the engine is restarted around it).
int LocalWaveCount();

class Play {
public:
    Play(Options options, Report& report, Faults faults = {});

    // Told after each hunt's claim, once the new main screen is up and checked.
    std::function<void(const HuntRecord&)> huntClaimed;

    // Plays the run and returns its exit code; the report holds what was recorded (and the fault).
    int Run();

private:
    Options options;
    Report& report;
    Faults faults;
};

} // namespace Ktvr::Run

#pragma once
// The runner's command line: what to play, how long a hunt may take, where the stored preferences and
// the JSON summary go.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Ktvr::Run {

enum class Strategy { KillAll, Shoot, Evacuate };

// "kill-all", "shoot", "evacuate".
const char* StrategyName(Strategy strategy);

// A command line the runner cannot play; the message says what is wrong with it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The backend the online hunt signs in to.
struct OnlineAddress {
    // A host name or an IP address (an IPv6 one without its brackets).
    std::string host;
    unsigned short port = 0;

    // "HOST:PORT", an IPv6 address in brackets.
    std::string Text() const;
};

struct Options {
    int hunts = 5;
    int seed = 1;
    Strategy strategy = Strategy::KillAll;
    bool respawn = false;
    // The wave every hunt plays; none keeps the stored choice.
    std::optional<int> wave;
    // Simulated seconds one hunt may take, from its launch to its summary.
    double maxSimSeconds = 120;
    // The stored preferences' file; none: a temporary file, removed at the end.
    std::optional<std::string> prefs;
    std::optional<std::string> out;
    // After the local hunts, one hunt of the online game on that backend.
    std::optional<OnlineAddress> online;
    // The folder of the game's assets; none: AssetsFolder() finds it.
    std::optional<std::string> assets;
    bool quiet = false;
    bool help = false;

    // The arguments after the program's name. UsageError for an unknown option, a missing or malformed
    // value, a value out of range, or an assets folder that is not there.
    static Options Parse(const std::vector<std::string>& args);
    // Where the game's assets are read from: `assets`, else the folder installed beside the runner
    // (share/ktvr/assets of its installation), else the assets/ folder of the checkout it was built from.
    std::string AssetsFolder() const;
    static std::string Usage();
};

} // namespace Ktvr::Run

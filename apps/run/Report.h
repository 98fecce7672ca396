#pragma once
// What a run records and prints: one line per event on standard output (with the simulated time) and
// the JSON summary. The JSON holds no wall-clock value, host name or path, so one seed, strategy and
// hunt count give the same bytes; wall time appears only in the printed progress lines.
#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Ktvr::Run {

enum ExitCode : int {
    Success = 0,
    BadUsage = 2,
    Deadline = 3,
    FailedTask = 4,
    UnobservedFailure = 5,
    OutsideThePool = 6,
    OnlineFailure = 7,
    // --out cannot be written (its folder missing or not writable, the disk full).
    OutputFailure = 8,
    // 128 and the signal, as a shell reports a process the signal ended.
    Interrupted = 130,
    ClosedOutput = 141,
    Terminated = 143,
};

struct PreyRow {
    std::string id;
    int idNumber = 0;
    int score = 0;
    int stars = 0;
    std::vector<std::string> badges;
    int rank = 0;
    bool dead = false;
    bool primary = false;
    bool stealth = false;
    bool weakPointKill = false;
    int comboLevel = 0;
};

struct ScoreLine {
    std::string title;
    // The points as the summary shows them.
    std::string points;
};

// A reward tile as the summary shows it.
struct RewardItem {
    std::string type;
    std::string name;
    // "x100", "x1-3".
    std::string amount;
};

struct LureState {
    std::string id;
    int level = 0;
    int amount = 0;
};

struct BuffState {
    std::string buff;
    int amount = 0;
    bool equipped = false;
};

struct PlayerState {
    int softCurrency = 0;
    int hardCurrency = 0;
    int level = 0;
    int xp = 0;
    std::string equippedLure;
    std::vector<LureState> lures;
    std::vector<BuffState> buffs;
};

// One launch of a hunt.
struct LaunchRecord {
    int huntSeed = 0;
    int wave = 0;
    std::string radarOutcome;
    std::string finalPhase;
    // Why it ended (see HuntEndReason in apps/run/Bot.h).
    std::string endReason;
    std::int64_t frames = 0;
    double simSeconds = 0;
    // The weapon's shots, and those that hit a prey.
    int shots = 0;
    int hits = 0;
};

// One hunt from the begin command to the claim; launches that ended in a respawn come first.
struct HuntRecord {
    int index = 0;
    std::string strategy;
    LaunchRecord launch;
    std::vector<LaunchRecord> respawned;
    std::vector<PreyRow> prey;
    std::string killedText;
    std::string primaryKillText;
    std::string secondaryKillText;
    std::vector<ScoreLine> scoreLines;
    int totalScore = 0;
    std::vector<RewardItem> reward;
    std::optional<PlayerState> player;
};

// What a player reads of a text as the game holds it: its rich-text tags (`<color="white">`, `</b>`)
// removed. A '<' that opens no tag (a name, then '>' before any other '<') stays, as in "a < b".
std::string PlainText(std::string_view text);

// A prey of the online hunt as the begin reply named it, and how the played hunt left it.
struct OnlinePrey {
    std::string id;
    int idNumber = 0;
    bool dead = false;
    bool stealth = false;
    bool weakPointKill = false;
    int comboLevel = 0;
};

// A prey line of the online result's reply; badges by their wire names.
struct OnlinePreyDetail {
    int idNumber = 0;
    std::string id;
    std::vector<std::string> badges;
    std::int64_t newRank = 0;
};

struct CurrencyAmount {
    std::string currency;
    std::int64_t amount = 0;
};

// The reward the result's reply granted.
struct OnlineReward {
    std::int64_t id = 0;
    std::vector<CurrencyAmount> currencies;
    std::int64_t xp = 0;
};

// The online hunt: its seed, the prey it played, the score it submitted and the backend's reply.
struct OnlineRecord {
    int huntSeed = 0;
    std::string endReason;
    int shots = 0;
    int hits = 0;
    std::vector<OnlinePrey> prey;
    // The result request's kills (those of the stealth shot, those by a weak point) and total score.
    int kills = 0;
    int stealthKills = 0;
    int weakPointKills = 0;
    int submittedScore = 0;
    // The reply.
    int totalScore = 0;
    std::vector<OnlinePreyDetail> preyDetails;
    std::optional<OnlineReward> reward;
    int rewardedHunts = 0;
};

// What a failure says: its message, or "an unknown failure" for one that is no std::exception.
std::string DescribeFailure(std::exception_ptr failure);

struct RunError {
    int code = 0;
    std::string message;
};

class Report {
public:
    // Every line goes to `out` (flushed line by line, so a pipe reads the run as it plays), except
    // under `quiet`; the fault goes to `err`, also under quiet. With more than CompactAbove hunts, a
    // hunt prints one line and the run a progress line every tenth of the hunts.
    static constexpr int CompactAbove = 20;

    Report(std::ostream& out, std::ostream& err, bool quiet, int hunts);
    // The fault goes to `out` too.
    Report(std::ostream& out, bool quiet, int hunts) : Report(out, out, quiet, hunts) {}

    // The run's settings, written at the head of the JSON.
    int seed = 0;
    std::string strategy;
    int huntsRequested = 0;
    bool respawn = false;
    std::optional<int> wave;
    double maxSimSeconds = 0;

    std::vector<HuntRecord> hunts;
    // Whether the run has an online hunt (its section is written only then), and what it recorded.
    bool onlineRequested = false;
    std::optional<OnlineRecord> online;
    std::optional<RunError> error;

    bool Detailed() const { return detailed; }
    // One event of a hunt (only in the detailed form).
    void Event(double simSeconds, const std::string& text);
    // A line printed in either form (not under quiet).
    void Line(double simSeconds, const std::string& text);
    // The summary's score lines, prey rows and reward (detailed), or the hunt's one line (compact).
    void HuntEnded(double simSeconds, const HuntRecord& hunt);
    // The balances after the claim (detailed).
    void Claimed(double simSeconds, const PlayerState& player);
    // Every tenth of the hunts (compact form only), at `now`: hunts done, their simulated seconds, the
    // wall seconds, the speed-up.
    void Progress(double now, int huntsDone, double simSeconds, double wallSeconds);
    // The online hunt's reply: the score, the prey details and the reward (not under quiet).
    void OnlineEnded(double simSeconds, const OnlineRecord& record);
    // Records the fault and prints it (also under quiet).
    void Fault(double simSeconds, int code, const std::string& message);
    // The end line at `now`: hunts, the shots that hit (of both halves), the hunts' simulated seconds
    // and the wall seconds.
    void Finished(double now, double simSeconds, double wallSeconds);

    // Whether a line could not be written to `out` (a closed pipe); nothing more is printed then.
    bool OutputFailed() const { return outputFailed; }
    // A caught signal, or a closed standard output, as the fault that ends the run; none while neither.
    std::optional<RunError> Interruption() const;

    std::string Json() const;
    // Whether the JSON can be written to `path` (run before anything is played): BadUsage for a path
    // that is there and is no regular file (through its links) or is read-only, OutputFailure when no
    // file can be made in its folder (the message names the path and the system's reason).
    static std::optional<RunError> CheckOutput(const std::string& path);
    // Writes the JSON to the file a link at `path` leads to, or `path`: a fresh file of its own name in
    // that folder, synced, renamed over it, the folder synced. False (and why) when it cannot.
    bool WriteJson(const std::string& path, std::string& failure) const;

    // Shortest round-trip text of a number.
    static std::string Number(double value);
    // "1 hunt", "3 hunts".
    static std::string Count(long long count, const std::string& noun);

private:
    void Print(double simSeconds, const std::string& text);

    std::ostream& out;
    std::ostream& err;
    bool outputFailed = false;
    bool quiet;
    bool detailed;
    int progressStep;
};

} // namespace Ktvr::Run

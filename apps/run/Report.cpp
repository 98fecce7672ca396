/*
 * Turns a run's records into text for three outputs: progress lines on one stream, faults on
 * another, and a JSON summary written to a file. Printed lines carry the simulated time and pass
 * through Print, which stops for good at the first failed write; Interruption then offers that
 * failure, or a caught signal, as an error. The JSON side converts each record through a to_json
 * overload and adds totals computed from the stored hunts. Writing the file goes through a
 * temporary in the target's own folder, synced and then renamed over the target, so a reader finds
 * either the old contents or the complete new ones.
 */
#include "apps/run/Report.h"

#include <csignal>

#include "apps/run/Interrupt.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace Ktvr::Run {

namespace {

using JsonValue = nlohmann::ordered_json;

} // namespace

// Rethrowing is the way to look inside an exception_ptr. The pointer must hold an exception: the
// standard gives rethrow_exception no defined behaviour for a null one.
std::string DescribeFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // Reached when the thrown object does not derive from std::exception and so has no message
        // to give.
        return "an unknown failure";
    }
}

// The records as JSON, each member in the documented order (found by nlohmann's conversions, so the
// lists convert element by element).
void to_json(JsonValue& j, const LaunchRecord& launch) {
    j = JsonValue{{"huntSeed", launch.huntSeed},     {"wave", launch.wave},
                  {"radarOutcome", launch.radarOutcome}, {"finalPhase", launch.finalPhase},
                  {"endReason", launch.endReason},   {"frames", launch.frames},
                  {"simSeconds", launch.simSeconds}, {"shots", launch.shots},
                  {"hits", launch.hits}};
}

// The outer braces hold nothing but two-element lists that begin with a string, and that shape
// makes nlohmann build an object instead of an array. The same holds for the other conversions
// here. The ordered type keeps the keys as written.
void to_json(JsonValue& j, const LureState& lure) { j = JsonValue{{"id", lure.id}, {"level", lure.level}, {"amount", lure.amount}}; }

void to_json(JsonValue& j, const BuffState& buff) {
    j = JsonValue{{"buff", buff.buff}, {"amount", buff.amount}, {"equipped", buff.equipped}};
}

void to_json(JsonValue& j, const PlayerState& player) {
    j = JsonValue{{"softCurrency", player.softCurrency}, {"hardCurrency", player.hardCurrency},
             {"level", player.level},               {"xp", player.xp},
             {"equippedLure", player.equippedLure}, {"lures", player.lures},
             {"buffs", player.buffs}};
}

void to_json(JsonValue& j, const PreyRow& row) {
    j = JsonValue{{"id", row.id},          {"idNumber", row.idNumber}, {"score", row.score},
             {"stars", row.stars},    {"badges", row.badges},     {"rank", row.rank},
             {"dead", row.dead},      {"primary", row.primary},   {"stealth", row.stealth},
             {"weakPointKill", row.weakPointKill}, {"comboLevel", row.comboLevel}};
}

void to_json(JsonValue& j, const ScoreLine& line) { j = JsonValue{{"title", line.title}, {"points", line.points}}; }

void to_json(JsonValue& j, const RewardItem& item) {
    j = JsonValue{{"type", item.type}, {"name", item.name}, {"amount", item.amount}};
}

// The launch's fields are laid flat among the hunt's own, so a field added to LaunchRecord has to
// be added here as well as in its own conversion. The respawned launches do go through that
// conversion, each as an object in a list.
void to_json(JsonValue& j, const HuntRecord& hunt) {
    j = JsonValue{{"index", hunt.index},
             {"huntSeed", hunt.launch.huntSeed},
             {"wave", hunt.launch.wave},
             {"strategy", hunt.strategy},
             {"radarOutcome", hunt.launch.radarOutcome},
             {"finalPhase", hunt.launch.finalPhase},
             {"endReason", hunt.launch.endReason},
             {"frames", hunt.launch.frames},
             {"simSeconds", hunt.launch.simSeconds},
             {"shots", hunt.launch.shots},
             {"hits", hunt.launch.hits},
             {"respawned", hunt.respawned},
             {"prey", hunt.prey},
             {"killTexts",
              JsonValue{{"killed", hunt.killedText}, {"primary", hunt.primaryKillText}, {"secondary", hunt.secondaryKillText}}},
             {"scoreLines", hunt.scoreLines},
             {"totalScore", hunt.totalScore},
             {"reward", hunt.reward},
             {"player", hunt.player ? JsonValue(*hunt.player) : JsonValue(nullptr)}};
}

void to_json(JsonValue& j, const OnlinePrey& prey) {
    j = JsonValue{{"id", prey.id},
                  {"idNumber", prey.idNumber},
                  {"dead", prey.dead},
                  {"stealth", prey.stealth},
                  {"weakPointKill", prey.weakPointKill},
                  {"comboLevel", prey.comboLevel}};
}

void to_json(JsonValue& j, const OnlinePreyDetail& detail) {
    j = JsonValue{{"idNumber", detail.idNumber}, {"id", detail.id}, {"badges", detail.badges}, {"newRank", detail.newRank}};
}

void to_json(JsonValue& j, const CurrencyAmount& currency) {
    j = JsonValue{{"currency", currency.currency}, {"amount", currency.amount}};
}

void to_json(JsonValue& j, const OnlineReward& reward) {
    j = JsonValue{{"id", reward.id}, {"currencies", reward.currencies}, {"xp", reward.xp}};
}

// A missing reward is written as null, so the key is there in either case; the hunt's player is
// handled the same way.
void to_json(JsonValue& j, const OnlineRecord& online) {
    j = JsonValue{{"huntSeed", online.huntSeed},
                  {"endReason", online.endReason},
                  {"shots", online.shots},
                  {"hits", online.hits},
                  {"prey", online.prey},
                  {"kills", online.kills},
                  {"stealthKills", online.stealthKills},
                  {"weakPointKills", online.weakPointKills},
                  {"submittedScore", online.submittedScore},
                  {"totalScore", online.totalScore},
                  {"preyDetails", online.preyDetails},
                  {"reward", online.reward ? JsonValue(*online.reward) : JsonValue(nullptr)},
                  {"rewardedHunts", online.rewardedHunts}};
}

namespace {

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// "5 shots, 4 hits (80%)", or "no shots".
std::string HitRate(int shots, int hits) {
    // Leaving here also keeps the percentage below from dividing by zero.
    if (shots == 0) return "no shots";
    char text[96];
    // The rate has one decimal: 5 shots and 4 hits give "5 shots, 4 hits (80.0%)", and 1 of 1
    // gives "1 shot, 1 hit (100.0%)".
    std::snprintf(text, sizeof text, "%d shot%s, %d hit%s (%.1f%%)", shots, shots == 1 ? "" : "s", hits,
                  hits == 1 ? "" : "s", 100.0 * hits / shots);
    return text;
}

// The number is padded to nine characters so that lines align: 12.5 becomes "[   12.500] ". From
// 100000 seconds on, the field grows wider and the alignment shifts.
std::string Stamp(double simSeconds) {
    char text[32];
    std::snprintf(text, sizeof text, "[%9.3f] ", simSeconds);
    return text;
}

} // namespace

// Drops markup tags and keeps the rest. A tag is '<', an optional '/', a letter, then anything up
// to '>' with no other '<' between. So "<b>12</b>" gives "12", while "a < b" and "<3" stay whole.
std::string PlainText(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            std::size_t name = i + 1;
            if (name < text.size() && text[name] == '/') ++name;
            if (name < text.size() && letter(text[name])) {
                // The search stops at whichever bracket comes first. In "<b<i>x" the first '<'
                // meets another '<', so it is kept as text and the scan goes on: the result is
                // "<bx".
                const std::size_t end = text.find_first_of("<>", name);
                if (end != std::string_view::npos && text[end] == '>') {
                    i = end + 1;
                    continue;
                }
            }
        }
        // Also reached when a '<' turned out not to open a tag; just that one character is copied,
        // and what follows is examined afresh.
        plain += text[i++];
    }
    return plain;
}

// Settles the amount of output once: full detail up to CompactAbove hunts, one line per hunt above
// that, none of it when quiet. The progress step is a tenth of the hunts, rounded down (25 gives
// 2), and 1 below ten, so it is not zero when Progress divides by it.
Report::Report(std::ostream& out, std::ostream& err, bool quiet, int hunts)
    : out(out), err(err), quiet(quiet), detailed(!quiet && hunts <= CompactAbove), progressStep(hunts >= 10 ? hunts / 10 : 1) {}

std::string Report::Number(double value) {
    char text[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double, so
    // 0.1 stays "0.1". At most 24 characters are needed, and no terminating null is written, hence
    // the length taken from result.ptr.
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Report::Count(long long count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The one path to the standard stream. The failure flag is never cleared here, so after one failed
// write the later lines are dropped without another attempt.
void Report::Print(double simSeconds, const std::string& text) {
    if (outputFailed) return;
    out << Stamp(simSeconds) << text << '\n';
    // Flushing after each line makes a closed output show up at this line, not at some later one
    // when the buffer fills.
    out.flush();
    if (!out) outputFailed = true;
}

// For detail that would swamp a long run: dropped in compact mode as well as in quiet mode, where
// Line is dropped in quiet mode alone.
void Report::Event(double simSeconds, const std::string& text) {
    if (detailed) Print(simSeconds, text);
}

void Report::Line(double simSeconds, const std::string& text) {
    if (!quiet) Print(simSeconds, text);
}

// Prints one line per hunt in compact mode, or the whole breakdown in detailed mode. Both describe
// the hunt's main launch; the shots of respawned launches are added in Finished and Json.
void Report::HuntEnded(double simSeconds, const HuntRecord& hunt) {
    if (quiet) return;
    if (!detailed) {
        int kills = 0;
        // Kills are counted from the prey rows, so the figure agrees with the list size printed
        // after the slash: three dead rows of five read "3/5 killed".
        for (const auto& row : hunt.prey) kills += row.dead ? 1 : 0;
        Print(simSeconds, "hunt " + std::to_string(hunt.index) + " seed " + std::to_string(hunt.launch.huntSeed) +
                              " wave " + std::to_string(hunt.launch.wave) + ": " + std::to_string(kills) + "/" +
                              std::to_string(hunt.prey.size()) + " killed (" + hunt.launch.endReason + "), score " +
                              std::to_string(hunt.totalScore) + ", " + HitRate(hunt.launch.shots, hunt.launch.hits) +
                              ", " + Seconds(hunt.launch.simSeconds) + " s");
        return;
    }
    // The game's texts as a player reads them; the JSON keeps them as the game holds them.
    Print(simSeconds, "kills " + PlainText(hunt.killedText) + ", " + PlainText(hunt.primaryKillText) + ", " +
                          PlainText(hunt.secondaryKillText));
    for (const auto& line : hunt.scoreLines)
        Print(simSeconds, "score " + PlainText(line.title) + ": " + PlainText(line.points));
    Print(simSeconds, "score total: " + std::to_string(hunt.totalScore));
    for (const auto& row : hunt.prey) {
        std::string text = "prey " + row.id + "#" + std::to_string(row.idNumber) + (row.dead ? " dead" : " alive") +
                           (row.primary ? " primary" : "") + " score " + std::to_string(row.score) + " stars " +
                           std::to_string(row.stars) + " rank " + std::to_string(row.rank);
        if (!row.badges.empty()) {
            text += " badges";
            for (const auto& badge : row.badges) text += " " + badge;
        }
        Print(simSeconds, text);
    }
    for (const auto& item : hunt.reward) {
        // An item without a name leaves out the name and its leading space, so no double space
        // appears before the amount.
        Print(simSeconds, "reward " + item.type + (item.name.empty() ? "" : " " + PlainText(item.name)) + " " +
                              PlainText(item.amount));
    }
}

void Report::Claimed(double simSeconds, const PlayerState& player) {
    if (!detailed) return;
    std::string text = "balances: SC " + std::to_string(player.softCurrency) + ", HC " +
                       std::to_string(player.hardCurrency) + ", level " + std::to_string(player.level) + ", xp " +
                       std::to_string(player.xp);
    for (const auto& lure : player.lures) text += ", lure " + lure.id + " x" + std::to_string(lure.amount);
    for (const auto& buff : player.buffs)
        text += ", buff " + buff.buff + " x" + std::to_string(buff.amount) + (buff.equipped ? " (equipped)" : "");
    Print(simSeconds, text);
}

// Speaks in compact mode alone, since the detailed lines already show how far the run is.
void Report::Progress(double now, int huntsDone, double simSeconds, double wallSeconds) {
    if (quiet || detailed) return;
    // The last hunt is reported even when it is off the step: with a step of 2 and 25 hunts
    // requested, lines come at 2, 4 and so on to 24, then at 25.
    if (huntsDone % progressStep != 0 && huntsDone != huntsRequested) return;
    char text[160];
    // The final figure is simulated time over wall time: 300 simulated seconds in 2 wall seconds
    // print as "150x". A wall time of zero prints "0x" instead of dividing by it.
    std::snprintf(text, sizeof text, "progress: %d/%s, %.1f simulated s, %.2f wall s, %.0fx", huntsDone,
                  Count(huntsRequested, "hunt").c_str(), simSeconds, wallSeconds, wallSeconds > 0 ? simSeconds / wallSeconds : 0.0);
    Print(now, text);
}

// Unlike HuntEnded, this has no compact form: the score, prey and reward lines come out in full
// unless the report is quiet.
void Report::OnlineEnded(double simSeconds, const OnlineRecord& record) {
    if (quiet) return;
    Print(simSeconds, "online score total: " + std::to_string(record.totalScore) + " (submitted " +
                          std::to_string(record.submittedScore) + ", " + std::to_string(record.kills) + " killed, " + std::to_string(record.stealthKills) +
                          " by stealth, " + std::to_string(record.weakPointKills) + " by a weak point)");
    for (const auto& detail : record.preyDetails) {
        std::string text = "online prey " + detail.id + "#" + std::to_string(detail.idNumber) + " rank " +
                           std::to_string(detail.newRank);
        if (!detail.badges.empty()) {
            text += " badges";
            for (const auto& badge : detail.badges) text += " " + badge;
        }
        Print(simSeconds, text);
    }
    if (record.reward) {
        std::string text = "online reward " + std::to_string(record.reward->id) + ":";
        for (const auto& currency : record.reward->currencies)
            text += " " + currency.currency + " x" + std::to_string(currency.amount);
        text += " xp " + std::to_string(record.reward->xp);
        Print(simSeconds, text);
    }
}

// Writes straight to the error stream, so a fault is shown in quiet mode and after the standard
// output has failed.
void Report::Fault(double simSeconds, int code, const std::string& message) {
    // The first fault is the one kept for the JSON; later ones are still printed but do not
    // replace it.
    if (!error) error = RunError{code, message};
    err << Stamp(simSeconds) << "fault (exit " << code << "): " << message << '\n';
    err.flush();
}

void Report::Finished(double now, double simSeconds, double wallSeconds) {
    if (quiet) return;
    // The online record's shots count in this closing line, while the JSON totals are summed from
    // the local hunts alone. The two can therefore differ when an online record is present.
    int shots = online ? online->shots : 0, hits = online ? online->hits : 0;
    for (const auto& hunt : hunts) {
        shots += hunt.launch.shots;
        hits += hunt.launch.hits;
        // A respawned launch belongs to the same hunt, so it adds shots and hits but does not
        // raise the number of hunts.
        for (const auto& launch : hunt.respawned) {
            shots += launch.shots;
            hits += launch.hits;
        }
    }
    char text[160];
    std::snprintf(text, sizeof text, ", %s, %.1f simulated s, %.2f wall s", HitRate(shots, hits).c_str(), simSeconds,
                  wallSeconds);
    Print(now, "done: " + Count(static_cast<long long>(hunts.size()), "hunt") + text);
}

// Reports why the run should stop, if anything asks it to, and changes nothing itself. A caught
// signal is looked at first, so it decides the code even when the output has failed too.
std::optional<RunError> Report::Interruption() const {
    switch (CaughtSignal()) {
    case 0: break;
    case SIGINT: return RunError{Interrupted, "interrupted by SIGINT"};
    case SIGTERM: return RunError{Terminated, "interrupted by SIGTERM"};
    default: return RunError{Interrupted, "interrupted"};
    }
    if (outputFailed) return RunError{ClosedOutput, "interrupted: the standard output was closed"};
    return std::nullopt;
}

// Builds the whole document from what is recorded at the time of the call. It can be called with
// no hunts or after a fault: the totals are then zero or partial, and absent parts become null.
std::string Report::Json() const {
    std::int64_t frames = 0, launches = 0;
    int prey = 0, kills = 0, stealthKills = 0, weakPointKills = 0, shots = 0, hits = 0;
    long long score = 0;
    for (const auto& hunt : hunts) {
        // Each hunt has its main launch plus the respawned ones: a hunt with two respawns counts
        // as three launches.
        launches += 1 + static_cast<std::int64_t>(hunt.respawned.size());
        frames += hunt.launch.frames;
        shots += hunt.launch.shots;
        hits += hunt.launch.hits;
        for (const auto& launch : hunt.respawned) {
            frames += launch.frames;
            shots += launch.shots;
            hits += launch.hits;
        }
        for (const auto& row : hunt.prey) {
            ++prey;
            kills += row.dead ? 1 : 0;
            // The condition groups as (dead and stealth), so a prey marked stealth that survived
            // is not counted as a kill. The next line works the same way.
            stealthKills += row.dead && row.stealth ? 1 : 0;
            weakPointKills += row.dead && row.weakPointKill ? 1 : 0;
        }
        score += hunt.totalScore;
    }
    // Taken from the last hunt alone. If that hunt has no player recorded, the total says null and
    // does not fall back to an earlier hunt's balances.
    const PlayerState* last = !hunts.empty() && hunts.back().player ? &*hunts.back().player : nullptr;
    JsonValue totals{{"hunts", hunts.size()},
                {"launches", launches},
                {"frames", frames},
                {"simSeconds", static_cast<double>(frames) / 60},
                {"prey", prey},
                {"kills", kills},
                {"stealthKills", stealthKills},
                {"weakPointKills", weakPointKills},
                {"shots", shots},
                {"hits", hits},
                {"score", score},
                {"player", last ? JsonValue(*last) : JsonValue(nullptr)}};
    JsonValue j{{"seed", seed},
           {"strategy", strategy},
           {"huntsRequested", huntsRequested},
           {"respawn", respawn},
           {"wave", wave ? JsonValue(*wave) : JsonValue(nullptr)},
           {"maxSimSeconds", maxSimSeconds},
           {"hunts", hunts},
           {"totals", std::move(totals)}};
    // The key itself tells two cases apart: it is absent when no online part was requested, and
    // null when one was requested but left no record.
    if (onlineRequested) j["online"] = online ? JsonValue(*online) : JsonValue(nullptr);
    j["error"] = error ? JsonValue{{"code", error->code}, {"message", error->message}} : JsonValue(nullptr);
    return j.dump(2) + "\n";
}

namespace {

std::string Reason(int error) { return std::strerror(error); }

// The file `path` names: a symbolic link is followed to its target (a relative one from the link's
// folder), so the rename replaces the target and leaves the link. A loop stays a link.
std::filesystem::path Resolve(const std::filesystem::path& path) {
    std::filesystem::path at = path;
    // The bound ends the walk on links that point at each other; what is returned is then still a
    // link, which Refusal turns down.
    for (int i = 0; i < 40; ++i) {
        std::error_code error;
        if (!std::filesystem::is_symlink(at, error)) break;
        const auto target = std::filesystem::read_symlink(at, error);
        if (error) break;
        // A link /a/out holding "data/x.json" leads to /a/data/x.json, not to a path under the
        // working directory. The result may itself be a link, so the loop looks again.
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at;
}

// A bare name such as "out.json" has an empty parent path, which could not be opened as a folder,
// so "." stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    // Seen here when Resolve could not get past the link, because lstat does not follow it.
    if (S_ISLNK(mode)) return "a loop of symbolic links";
    return "not a regular file";
}

// The target as it is now: none when it is not there; a refusal when it is something the summary
// does not replace, or when it cannot be looked at.
std::optional<RunError> Refusal(const std::string& path, const std::filesystem::path& target,
                                std::optional<struct stat>& found) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0) {
        // A target that does not exist is no obstacle: found stays empty, and WriteJson takes that
        // to mean there are no permissions or owner to carry over.
        if (errno == ENOENT) return std::nullopt;
        return RunError{OutputFailure, "cannot write --out " + path + ": " + Reason(errno)};
    }
    if (!S_ISREG(status.st_mode))
        return RunError{BadUsage, "--out " + path + " is " + KindOf(status.st_mode) + ", not a regular file; it is left as it is"};
    // Root may write any file: the file's own bits say it is not to be replaced.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0)
        return RunError{BadUsage, "--out " + path + " is read-only; it is left as it is"};
    found = status;
    return std::nullopt;
}

// A new file of its own in `folder` (created exclusively, so nothing there is overwritten or
// followed), named after `name`; -1 with errno when none can be made.
int MakeTemporary(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& made) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        // For "out.json" this makes a name like ".out.json.0012ab9f.tmp". It lies in the target's
        // folder because rename cannot move a file between file systems.
        made = folder / ("." + name + "." + suffix + ".tmp");
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Just a name already taken is worth another try; any other error, such as a folder that
        // cannot be written, would repeat, so it goes back at once with errno intact.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A write may take fewer bytes than asked, so the loop continues from where it stopped: 100 bytes
// of which 60 were taken leaves 40 for the next call. An interruption by a signal is retried, and
// empty text succeeds without a write.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

// Tries the output without touching the target: the same checks as WriteJson, then a temporary
// file made and removed at once, which shows that the folder accepts new files. Returns nothing
// when all went well.
std::optional<RunError> Report::CheckOutput(const std::string& path) {
    const auto target = Resolve(path);
    std::optional<struct stat> found;
    if (auto refused = Refusal(path, target, found)) return refused;
    std::filesystem::path made;
    const int fd = MakeTemporary(FolderOf(target), target.filename().string(), made);
    if (fd < 0) return RunError{OutputFailure, "cannot write --out " + path + ": " + Reason(errno)};
    ::close(fd);
    ::unlink(made.c_str());
    return std::nullopt;
}

// On failure the reason is left in `failure` and false is returned. The target is checked again
// here, since it may have changed after an earlier CheckOutput.
bool Report::WriteJson(const std::string& path, std::string& failure) const {
    const auto target = Resolve(path);
    std::optional<struct stat> found;
    if (auto refused = Refusal(path, target, found)) {
        failure = refused->message;
        return false;
    }
    const auto folder = FolderOf(target);
    std::filesystem::path made;
    const int fd = MakeTemporary(folder, target.filename().string(), made);
    if (fd < 0) {
        failure = "cannot write --out " + path + ": " + Reason(errno);
        return false;
    }
    // A replaced file keeps its permissions and, where allowed, its owner; a new one has the umask's.
    if (found) {
        ::fchmod(fd, found->st_mode & 07777);
        // Ownership is changed just when it differs from the writer's, and a refusal does not fail
        // the write.
        if ((found->st_uid != ::geteuid() || found->st_gid != ::getegid()) &&
            ::fchown(fd, found->st_uid, found->st_gid) != 0) {
            // Not allowed: the new file is the writer's own.
        }
    }
    // The sync must come before the rename: otherwise a crash could leave the target's name on a
    // file whose contents never reached the disk. It is skipped when the write has already failed.
    const bool written = WriteAll(fd, Json()) && ::fsync(fd) == 0;
    // Saved at once because close may overwrite errno before the message is built.
    const int writeError = errno;
    // Close stands first in the condition so that the descriptor is released whether or not
    // writing worked. If writing succeeded, the error reported is close's own; otherwise it is the
    // saved one.
    if (::close(fd) != 0 || !written) {
        failure = "cannot write --out " + path + ": " + Reason(written ? errno : writeError);
        ::unlink(made.c_str());
        return false;
    }
    // The rename swaps the new file in as one step. Up to here the old target is unchanged, and a
    // failure removes the temporary.
    if (::rename(made.c_str(), target.c_str()) != 0) {
        failure = "cannot write --out " + path + ": " + Reason(errno);
        ::unlink(made.c_str());
        return false;
    }
    // The rename itself lasts once the folder is synced (a file system that cannot sync folders says so
    // with EINVAL).
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened for reading skips this step, and the write still counts as
    // done.
    if (folderFd >= 0) {
        const bool synced = ::fsync(folderFd) == 0 || errno == EINVAL;
        const int syncError = errno;
        ::close(folderFd);
        if (!synced) {
            failure = "cannot write --out " + path + ": " + Reason(syncError);
            // By now the rename has happened, so false here means the new contents are in place
            // but not confirmed as lasting.
            return false;
        }
    }
    return true;
}

} // namespace Ktvr::Run

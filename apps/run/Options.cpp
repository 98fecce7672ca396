/*
 * Turns the command line into a checked Options value or throws UsageError, and answers where the
 * game's assets lie. Parse walks the arguments once, sending numbers and the online address
 * through the helpers of the unnamed namespace, which put the option's name in their messages.
 * Each option overwrites its field, so a repeated one keeps its last value, and the first bad
 * argument ends the parse. The assets folder is checked only after the loop, since --assets may
 * stand anywhere in the list.
 */
#include "apps/run/Options.h"

#include "engine/app/Prefs.h"

#include <arpa/inet.h>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Ktvr::Run {

namespace {

// The whole text must be the number: from_chars skips no blanks and takes no plus sign, so " 5",
// "+5" and "5x" are all refused. Both bounds are inclusive and must fit an int.
int ParseInt(const std::string& option, const std::string& text, long long min, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // A whole number too long for any integer is out of the range as much as one just past it.
    const bool tooLong = error == std::errc::result_out_of_range && stop == end;
    if (text.empty() || (error != std::errc() && !tooLong) || stop != end)
        throw UsageError(option + " needs a whole number, not \"" + text + "\"");
    // tooLong is tested by itself because from_chars leaves value at 0 on overflow, and 0 may lie
    // within the range, as it does for --wave.
    if (tooLong || value < min || value > max)
        throw UsageError(option + " must be between " + std::to_string(min) + " and " + std::to_string(max) +
                         ", not " + text);
    return static_cast<int>(value);
}

double ParsePositive(const std::string& option, const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the isfinite test; a NaN would slip through the
    // comparison with 0 below and make a deadline that no hunt could ever pass.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        throw UsageError(option + " needs a number, not \"" + text + "\"");
    if (value <= 0) throw UsageError(option + " must be above 0, not " + text);
    return value;
}

// "HOST:PORT" (a host without blanks) or "[IPv6]:PORT", and a port from 1 to 65535.
OnlineAddress ParseAddress(const std::string& option, const std::string& text) {
    std::string host;
    std::string port;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        // The length is tested before the character after the bracket is read, so "[::1]" without
        // a port ends here. With "[::1]:8080" close is 4, the host is the 3 characters from index
        // 1 and the port starts at index 6.
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':')
            throw UsageError(option + " needs [IPv6]:PORT, not \"" + text + "\"");
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
        in6_addr parsed{};
        // Only a literal address passes; inet_pton looks up no names, so "[localhost]:80" is
        // refused.
        if (::inet_pton(AF_INET6, host.c_str(), &parsed) != 1)
            throw UsageError(option + ": \"" + host + "\" in brackets is not an IPv6 address");
    } else {
        // Splitting at the last colon lets an unbracketed IPv6 address be recognised: "::1:80"
        // leaves the host "::1", whose own colon brings the message about brackets. Text without a
        // colon gets an empty host and is refused before colon is used to find the port.
        const auto colon = text.rfind(':');
        host = colon == std::string::npos ? std::string() : text.substr(0, colon);
        if (host.find(':') != std::string::npos)
            throw UsageError(option + " needs an IPv6 address in brackets, [ADDRESS]:PORT, not \"" + text + "\"");
        if (host.empty() || host.find_first_of(" \t[]") != std::string::npos)
            throw UsageError(option + " needs HOST:PORT, not \"" + text + "\"");
        port = text.substr(colon + 1);
    }
    // An empty port, as in "host:", fails in ParseInt as not a number. The range given there makes
    // the cast to unsigned short lossless.
    return {host, static_cast<unsigned short>(ParseInt(option + "'s port", port, 1, 65535))};
}

// With the error_code overload, a path that is missing or can't be examined gives false instead of
// an exception.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

std::string OnlineAddress::Text() const {
    // A colon in the host marks an IPv6 address, so "::1" with port 80 prints as "[::1]:80", the
    // form ParseAddress reads.
    const std::string shown = host.find(':') == std::string::npos ? host : "[" + host + "]";
    return shown + ":" + std::to_string(port);
}

std::string Options::AssetsFolder() const {
    if (assets) return *assets;
    // An installed runner finds its assets relative to its own file, wherever it was installed to.
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto installed = (executable.parent_path() / KTVR_RUN_INSTALLED_ASSETS).lexically_normal();
        // The installed folder counts only if it exists; a runner started from a build tree falls
        // through to the checkout's path, which is returned unchecked and left for Parse to test.
        if (IsFolder(installed.string())) return installed.string();
    }
    return KTVR_RUN_ASSETS_DIR;
}

const char* StrategyName(Strategy strategy) {
    switch (strategy) {
    case Strategy::KillAll: return "kill-all";
    case Strategy::Shoot: return "shoot";
    case Strategy::Evacuate: return "evacuate";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new strategy lacks its name here.
    return "?";
}

Options Options::Parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // The value of an option that takes one: the next argument, or the part after "=".
        std::string name = option;
        std::optional<std::string> attached;
        // Only the first "=" splits, so "--out=a=b" gives the value "a=b". Short options are not
        // split, which makes "-h=1" an unknown option.
        if (auto equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = option.substr(0, equals);
            attached = option.substr(equals + 1);
        }
        // Moves the loop's own index past the argument it takes, so a branch must call it just
        // once. That argument is taken as it stands, even with a leading dash, which is what lets
        // "--seed -5" work.
        auto value = [&]() -> std::string {
            if (attached) return *attached;
            if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
            return args[++i];
        };
        auto flag = [&] {
            if (attached) throw UsageError(name + " takes no value");
        };
        if (name == "--hunts") {
            options.hunts = ParseInt(name, value(), 1, 1000000);
        } else if (name == "--seed") {
            options.seed = ParseInt(name, value(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        } else if (name == "--strategy") {
            const std::string text = value();
            if (text == "kill-all") options.strategy = Strategy::KillAll;
            else if (text == "shoot") options.strategy = Strategy::Shoot;
            else if (text == "evacuate") options.strategy = Strategy::Evacuate;
            else throw UsageError("--strategy is shoot, evacuate or kill-all, not \"" + text + "\"");
        } else if (name == "--respawn") {
            flag();
            options.respawn = true;
        } else if (name == "--wave") {
            // The number of waves is not known here, so only the lower bound is a real limit; the
            // choice is compared with the game's waves before the boot.
            options.wave = ParseInt(name, value(), 0, std::numeric_limits<int>::max());
        } else if (name == "--max-sim-seconds") {
            options.maxSimSeconds = ParsePositive(name, value());
        } else if (name == "--prefs") {
            options.prefs = value();
            // Reached by "--prefs=" or an empty argument.
            if (options.prefs->empty()) throw UsageError("--prefs needs a file name");
            // Read as an empty store, it would be overwritten at the first save.
            if (auto why = Engine::Prefs::WhyNotAStore(*options.prefs))
                throw UsageError("--prefs: \"" + *options.prefs + "\" is not a preferences store: " + *why +
                                 "; it is left as it is");
        } else if (name == "--out") {
            options.out = value();
            if (options.out->empty()) throw UsageError("--out needs a file name");
        } else if (name == "--online") {
            options.online = ParseAddress(name, value());
        } else if (name == "--assets") {
            options.assets = value();
            if (options.assets->empty()) throw UsageError("--assets needs a folder");
            if (!IsFolder(*options.assets)) throw UsageError("--assets: no folder \"" + *options.assets + "\"");
        } else if (name == "--quiet") {
            flag();
            options.quiet = true;
        } else if (name == "--help" || name == "-h") {
            flag();
            options.help = true;
        } else {
            throw UsageError("unknown option \"" + option + "\"");
        }
    }
    // Help is exempt so that the usage text can be had without any assets present.
    if (!options.help && !IsFolder(options.AssetsFolder()))
        throw UsageError("no assets folder at " + options.AssetsFolder() + "; --assets DIR names one");
    return options;
}

std::string Options::Usage() {
    // The defaults in parentheses are written out by hand and have to change together with the
    // member initializers of Options.
    return "usage: ktvr-run [options]\n"
           "Plays seeded local hunts headless, on the virtual clock, and prints the run.\n"
           "\n"
           "  --hunts N              hunts to play (5)\n"
           "  --seed S               the run's seed (1)\n"
           "  --strategy NAME        kill-all, shoot or evacuate (kill-all)\n"
           "  --respawn              equip a radar before the first hunt and respawn it\n"
           "  --wave I               the wave every hunt plays (the stored choice)\n"
           "  --max-sim-seconds T    simulated seconds one hunt may take (120)\n"
           "  --prefs FILE           the stored preferences (a temporary file)\n"
           "  --out FILE             write the JSON summary there\n"
           "  --online HOST:PORT     then one online hunt on that backend ([IPv6]:PORT too)\n"
           "  --assets DIR           the game's assets (the installed ones, else the checkout's)\n"
           "  --quiet                print only the fault, if any\n"
           "  --help                 this text\n"
           "\n"
           "scripts/run takes these and one more:\n"
           "  --with-peer            start the loopback backend and play the online hunt on it\n"
           "\n"
           "Exit codes: 0 success, 2 bad usage (also a --wave the game lacks, an --out that is no\n"
           "regular file or is read-only), 3 a hunt past its deadline, 4 a failed task, 5 an unobserved\n"
           "failure, 6 objects left outside the pool, 7 an online failure, 8 --out cannot be written,\n"
           "130 SIGINT, 143 SIGTERM, 141 standard output closed (each ends the run at the next frame).\n";
}

} // namespace Ktvr::Run

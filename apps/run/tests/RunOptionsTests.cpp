// The command line: defaults, every option, and the command lines the runner refuses with code 2 and
// its usage text.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/run/Options.h"
#include "apps/run/tests/RunTestSupport.h"

namespace Ktvr::Run {
namespace {

TEST(RunOptions, DefaultsAndEveryOptionInBothForms) {
    Options defaults = Options::Parse({});
    EXPECT_EQ(defaults.hunts, 5);
    EXPECT_EQ(defaults.seed, 1);
    EXPECT_EQ(defaults.strategy, Strategy::KillAll);
    EXPECT_FALSE(defaults.respawn);
    EXPECT_FALSE(defaults.wave);
    EXPECT_EQ(defaults.maxSimSeconds, 120);
    EXPECT_FALSE(defaults.prefs);
    EXPECT_FALSE(defaults.out);
    EXPECT_FALSE(defaults.quiet);
    EXPECT_FALSE(defaults.online);

    Options all = Options::Parse({"--hunts", "30", "--seed=-4", "--strategy", "evacuate", "--respawn", "--wave=2",
                                  "--max-sim-seconds", "2.5", "--prefs", "p.json", "--out=o.json", "--quiet", "--online", "localhost:9400"});
    EXPECT_EQ(all.hunts, 30);
    EXPECT_EQ(all.seed, -4);
    EXPECT_EQ(all.strategy, Strategy::Evacuate);
    EXPECT_TRUE(all.respawn);
    EXPECT_EQ(all.wave, 2);
    EXPECT_EQ(all.maxSimSeconds, 2.5);
    EXPECT_EQ(all.prefs, "p.json");
    EXPECT_EQ(all.out, "o.json");
    EXPECT_TRUE(all.quiet);
    ASSERT_TRUE(all.online);
    EXPECT_EQ(all.online->host, "localhost");
    EXPECT_EQ(all.online->port, 9400);
    EXPECT_EQ(Options::Parse({"--strategy", "shoot"}).strategy, Strategy::Shoot);
}

TEST(RunOptions, BadCommandLinesExitTwoWithWhatIsWrongAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--hunts"}, "--hunts needs a value"},
        {{"--hunts", "0"}, "--hunts must be between 1"},
        {{"--hunts", "3x"}, "--hunts needs a whole number, not \"3x\""},
        {{"--seed", "99999999999"}, "--seed must be between"},
        {{"--strategy", "dance"}, "--strategy is shoot, evacuate or kill-all"},
        {{"--wave", "-1"}, "--wave must be between 0"},
        {{"--max-sim-seconds", "0"}, "--max-sim-seconds must be above 0"},
        {{"--max-sim-seconds", "nan"}, "--max-sim-seconds needs a number"},
        {{"--out", ""}, "--out needs a file name"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--online", "127.0.0.1"}, "--online needs HOST:PORT, not \"127.0.0.1\""},
        {{"--online", ":80"}, "--online needs HOST:PORT"},
        {{"--online=127.0.0.1:0"}, "--online's port must be between 1 and 65535"},
        {{"--online", "127.0.0.1:http"}, "--online's port needs a whole number"},
        {{"--assets", ""}, "--assets needs a folder"},
        {{"--assets", "/no/such/folder"}, "--assets: no folder \"/no/such/folder\""},
        {{"hunts"}, "unknown option \"hunts\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_THROW(Options::Parse(c.args), UsageError);
        auto outcome = Testing::RunWith(c.args);
        EXPECT_EQ(outcome.code, BadUsage);
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find(Options::Usage()), std::string::npos);
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_TRUE(outcome.json.empty()) << "nothing was played, nothing is written";
    }
}

TEST(RunOptions, HelpPrintsTheUsageAndPlaysNothing) {
    auto outcome = Testing::RunWith({"--help"});
    EXPECT_EQ(outcome.code, Success);
    EXPECT_EQ(outcome.out, Options::Usage());
    EXPECT_TRUE(outcome.json.empty());
}

// A working folder other than the checkout, restored at the end.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

TEST(RunOptions, PlaysFromAnyWorkingFolderOnTheBuildsAssetsOrThoseOfAssets) {
    Engine::Testing::TemporaryFolder elsewhere;
    const auto copy = elsewhere.path() / "copy";
    const auto empty = elsewhere.path() / "empty";
    std::filesystem::copy(Options::Parse({}).AssetsFolder(), copy, std::filesystem::copy_options::recursive);
    std::filesystem::create_directory(empty);
    WorkingFolder here(elsewhere.path());

    for (const auto& args : {std::vector<std::string>{"--hunts", "1"},
                             std::vector<std::string>{"--hunts", "1", "--assets", copy.string()}}) {
        auto outcome = Testing::RunWith(args);
        ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
        EXPECT_EQ(outcome.Json()["hunts"][0]["finalPhase"], "End");
    }

    // A folder without the game's assets fails the boot: --assets is what the game reads.
    auto none = Testing::RunWith({"--hunts", "1", "--assets", empty.string()});
    EXPECT_EQ(none.code, FailedTask);
    EXPECT_NE(none.out.find("No lockit settings"), std::string::npos) << none.out;
}

} // namespace
} // namespace Ktvr::Run

// The command line: defaults, every option, and the command lines the runner refuses with code 2 and
// its usage text.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "apps/run/Options.h"
#include "apps/run/tests/RunTestSupport.h"

namespace Ktvr::Run {
namespace {

// An option's value may stand as the next argument or be joined with "=", and both spellings must
// reach the same field.
TEST(RunOptions, DefaultsAndEveryOptionInBothForms) {
    // With no arguments at all, `wave`, `prefs`, `out` and `online` stay unset, which the tests
    // below tell apart from any value given.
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

    // Seed, wave and out use the joined form, the other options with a value the separate one, and
    // `--respawn` and `--quiet` stand alone. The joined "--seed=-4" also shows that a minus sign
    // after "=" belongs to the number.
    Options all = Options::Parse({"--hunts", "30", "--seed=-4", "--strategy", "evacuate", "--respawn", "--wave=2",
                                  "--max-sim-seconds", "2.5", "--prefs", "p.json", "--out=o.json", "--quiet", "--online", "localhost:9400"});
    EXPECT_EQ(all.hunts, 30);
    EXPECT_EQ(all.seed, -4);
    EXPECT_EQ(all.strategy, Strategy::Evacuate);
    EXPECT_TRUE(all.respawn);
    EXPECT_EQ(all.wave, 2);
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(all.maxSimSeconds, 2.5);
    EXPECT_EQ(all.prefs, "p.json");
    EXPECT_EQ(all.out, "o.json");
    EXPECT_TRUE(all.quiet);
    // An ASSERT, since the next two lines dereference the optional.
    ASSERT_TRUE(all.online);
    EXPECT_EQ(all.online->host, "localhost");
    EXPECT_EQ(all.online->port, 9400);
    // The third strategy: kill-all is covered by the defaults and evacuate by the long command
    // line above.
    EXPECT_EQ(Options::Parse({"--strategy", "shoot"}).strategy, Strategy::Shoot);
}

TEST(RunOptions, BadCommandLinesExitTwoWithWhatIsWrongAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // `says` is searched for as a substring, so an entry may stop early: "--hunts must be between
    // 1" matches whatever upper bound follows. 99999999999 is past a 32-bit int but fits 64 bits,
    // while 99999999999999999999 fits neither, and both must end in the range message rather than
    // in a failed conversion.
    const Case cases[] = {
        {{"--hunts"}, "--hunts needs a value"},
        {{"--hunts", "0"}, "--hunts must be between 1"},
        {{"--hunts", "3x"}, "--hunts needs a whole number, not \"3x\""},
        {{"--seed", "99999999999"}, "--seed must be between"},
        // Past any integer, or just past an int: the range either way, for every integer option.
        {{"--seed", "99999999999999999999"}, "--seed must be between -2147483648 and 2147483647, not 99999999999999999999"},
        {{"--seed", "2147483648"}, "--seed must be between -2147483648 and 2147483647, not 2147483648"},
        {{"--seed", "-99999999999999999999"}, "--seed must be between -2147483648"},
        {{"--hunts", "99999999999999999999"}, "--hunts must be between 1 and 1000000"},
        {{"--wave", "99999999999999999999"}, "--wave must be between 0"},
        {{"--online", "127.0.0.1:99999999999999999999"}, "--online's port must be between 1 and 65535"},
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
    // Each command line goes through twice: straight to the parser, which must throw, and through
    // the whole runner, which must turn that exception into the exit code, the reason and the
    // usage text on standard error.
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

// Help that was asked for is a success and goes to standard output, unlike the usage text of a
// refused command line. The equality below also rules out any other output.
TEST(RunOptions, HelpPrintsTheUsageAndPlaysNothing) {
    auto outcome = Testing::RunWith({"--help"});
    EXPECT_EQ(outcome.code, Success);
    EXPECT_EQ(outcome.out, Options::Usage());
    EXPECT_TRUE(outcome.json.empty());
    EXPECT_NE(outcome.out.find("\n  --with-peer "), std::string::npos) << "scripts/run's own option, on a line of its own";
}

// The upper bound comes from the game's own count of waves: with 3 waves the indices run from 0 to
// 2, so 999 is refused and 2, the last one, is played.
TEST(RunOptions, AWaveTheGameLacksIsRefusedBeforeTheBootWithTheRange) {
    auto outcome = Testing::RunWith({"--wave", "999"});
    EXPECT_EQ(outcome.code, BadUsage);
    EXPECT_NE(outcome.err.find("--wave 999: the local game has 3 waves (0 to 2)"), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << "booted: " << outcome.out;
    EXPECT_TRUE(outcome.json.empty());
    EXPECT_EQ(Testing::RunWith({"--wave", "2", "--hunts", "1"}).Json()["hunts"][0]["wave"], 2);
}

// Runs one hunt with --out `path`.
Testing::Outcome RunTo(const std::filesystem::path& path) { return Testing::RunWith({"--hunts", "1", "--out", path.string()}); }

// Lists the folder itself without descending into subfolders, and a symbolic link counts as one
// entry even if it leads nowhere. The order is unspecified, so callers compare only the number of
// entries.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder) {
    return {std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()};
}

TEST(RunOut, WhatIsNoRegularFileOrIsReadOnlyIsLeftAsItIsAndNothingPlays) {
    Engine::Testing::TemporaryFolder folder;
    folder.Write("read-only.json", "kept");
    // Replaces the whole mode, leaving the owner's read bit and no write bit for anyone.
    std::filesystem::permissions(folder.path() / "read-only.json", std::filesystem::perms::owner_read);
    std::filesystem::create_directory(folder.path() / "folder");
    // A relative target is resolved from the link's own folder, so this link points at itself and
    // following it never ends.
    std::filesystem::create_symlink("loop.json", folder.path() / "loop.json");
    const struct {
        std::filesystem::path path;
        std::string says;
    } cases[] = {
        {"/dev/null", "is a device, not a regular file"},
        {folder.path() / "folder", "is a folder, not a regular file"},
        {folder.path() / "loop.json", "is a loop of symbolic links"},
        {folder.path() / "read-only.json", "is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto outcome = RunTo(c.path);
        EXPECT_EQ(outcome.code, BadUsage);
        EXPECT_NE(outcome.err.find("--out " + c.path.string() + " " + c.says), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << "played: " << outcome.out;
    }
    // Still a device: a run that wrote a new file and renamed it over the path would have left a
    // regular file here.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_EQ(Engine::Testing::TemporaryFolder::Read(folder.path() / "read-only.json"), "kept");
    // The three are the read-only file, the folder and the looping link; a fourth would come from
    // the run.
    EXPECT_EQ(Entries(folder.path()).size(), 3u) << "a temporary file is left";
}

TEST(RunOut, AnOutputThatCannotBeMadeIsFoundBeforeTheFirstFrameWithTheSystemsReason) {
    Engine::Testing::TemporaryFolder folder;
    // The parent folder "no" does not exist, so the file cannot be created.
    const auto missing = folder.path() / "no" / "run.json";
    // No file can be made in sysfs, not even by root.
    const std::filesystem::path unwritable = "/sys/run.json";
    // Both pairs must have the same type for the braced list to compile, hence a path and a vector
    // of strings in each. The second lists two reasons because the system's answer depends on the
    // user and on how sysfs is mounted; either one will do.
    for (const auto& [path, reasons] : {std::pair{missing, std::vector<std::string>{"No such file or directory"}},
                                        std::pair{unwritable, std::vector<std::string>{"Permission denied", "Read-only file system"}}}) {
        SCOPED_TRACE(path);
        auto outcome = RunTo(path);
        // The path is well formed and it is the system that refuses it, so the code differs from
        // the BadUsage of the test before.
        EXPECT_EQ(outcome.code, OutputFailure);
        const std::string said = "cannot write --out " + path.string() + ": ";
        // The reason has to follow the path and colon directly, so the same words elsewhere in the
        // output do not count.
        EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(),
                                [&](const std::string& reason) { return outcome.err.find(said + reason) != std::string::npos; }))
            << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << "played: " << outcome.out;
    }
}

TEST(RunOut, WritesThroughALinkAndReplacesAFileKeepingItsPermissions) {
    Engine::Testing::TemporaryFolder folder;
    const auto here = folder.path() / "here";
    const auto there = folder.path() / "there";
    std::filesystem::create_directories(here);
    std::filesystem::create_directories(there);
    folder.Write("there/kept.json", "old");
    // Group read without read for others is a mode a newly created file seldom gets by default, so
    // a replacement that did not copy the permissions would show in the check at the end.
    std::filesystem::permissions(there / "kept.json", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                                           std::filesystem::perms::group_read);
    // The target is read relative to "here", where the link lies, not to the working folder.
    std::filesystem::create_symlink("../there/kept.json", here / "link.json");
    // A link to a file not there yet makes the file.
    std::filesystem::create_symlink(there / "new.json", here / "dangling.json");

    for (const auto& link : {here / "link.json", here / "dangling.json"}) {
        SCOPED_TRACE(link);
        auto outcome = RunTo(link);
        ASSERT_EQ(outcome.code, Success) << outcome.err;
        // `is_symlink` looks at the link without following it, whereas the read on the next line
        // goes through it to the written file.
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link itself was replaced";
        EXPECT_EQ(nlohmann::json::parse(Engine::Testing::TemporaryFolder::Read(link))["hunts"].size(), 1u);
    }
    EXPECT_EQ(std::filesystem::status(there / "kept.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    // Only the two links: the output belongs beside the link's target, not beside the link.
    EXPECT_EQ(Entries(here).size(), 2u);
    // kept.json and the new.json made through the dangling link.
    EXPECT_EQ(Entries(there).size(), 2u) << "a temporary file is left";
}

// A working folder other than the checkout, restored at the end.
class WorkingFolder {
public:
    // The old folder is saved in the initializer, before the body changes it. The working folder
    // belongs to the whole process, so every relative path is affected while this object lives.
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
    // Done before the working folder changes, so the source is found even if its path is relative.
    // Without `recursive` the contents of subfolders would be left out.
    std::filesystem::copy(Options::Parse({}).AssetsFolder(), copy, std::filesystem::copy_options::recursive);
    std::filesystem::create_directory(empty);
    // Declared after `elsewhere` and so destroyed before it: the process has left the temporary
    // folder by the time that object goes.
    WorkingFolder here(elsewhere.path());

    // The first run names no assets and must find the default ones from a foreign working folder;
    // the second reads the copy.
    for (const auto& args : {std::vector<std::string>{"--hunts", "1"},
                             std::vector<std::string>{"--hunts", "1", "--assets", copy.string()}}) {
        auto outcome = Testing::RunWith(args);
        ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
        EXPECT_EQ(outcome.Json()["hunts"][0]["finalPhase"], "End");
    }

    // A folder without the game's assets fails the boot: --assets is what the game reads.
    auto none = Testing::RunWith({"--hunts", "1", "--assets", empty.string()});
    // The folder exists, so the command line is accepted and the failure comes from the boot, with
    // its own code instead of BadUsage.
    EXPECT_EQ(none.code, FailedTask);
    EXPECT_NE(none.err.find("No lockit settings"), std::string::npos) << none.err;
}

} // namespace
} // namespace Ktvr::Run

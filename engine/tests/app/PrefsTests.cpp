/*
 * Exercises the preference store through memory, disk, damaged files, failing writes and several
 * threads. The store is static, so the fixture points it at a file in a fresh temporary folder
 * before each test and back to memory afterwards. Setters change memory, Save writes the file, and
 * calling UseFile again drops what is in memory, so the next read comes from disk. Tests use that
 * last step as their reload. The final test covers the default path, which depends on the
 * environment.
 */
#include "engine/app/Prefs.h"

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/tests/TemporaryFolder.h"
#include "engine/testing/TimeBudget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Engine;
using Engine::Testing::TemporaryFolder;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::UseFile(file); }
    void TearDown() override {
        // Fault and store outlast the fixture object: a fault left set would make saves of later
        // tests fail, and a file store would still point into this test's folder.
        Prefs::SetWriteFaultForTests(std::nullopt);
        Prefs::UseMemory();
    }

    // Directory iteration has no defined order, so compare the result directly only when at most
    // one entry is expected.
    static std::vector<std::string> Entries(const std::filesystem::path& path) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // folder must be declared before file, whose initializer uses it. The folder "nested" does not
    // exist at first; a save has to create it.
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "nested" / "prefs.json";
};

} // namespace

TEST_F(PrefsTest, ValuesAreTyped) {
    Prefs::SetInt("count", 5);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("name", "Åsa");
    EXPECT_EQ(Prefs::GetInt("count"), 5);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("name"), "Åsa");

    // A value read as another type is not converted, not even from int to float: the caller's
    // default comes back.
    EXPECT_EQ(Prefs::GetString("count", "fallback"), "fallback");
    EXPECT_EQ(Prefs::GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_EQ(Prefs::GetFloat("missing", -1.0f), -1.0f);

    // Setting another type replaces the value.
    Prefs::SetString("count", "many");
    EXPECT_EQ(Prefs::GetInt("count", 9), 9);
    EXPECT_EQ(Prefs::GetString("count"), "many");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllLastThroughSave) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetInt("c", 3);
    Prefs::Save();
    Prefs::DeleteKey("a");
    // Deleting a key that was never set is allowed and changes nothing.
    Prefs::DeleteKey("never-set");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::Save();
    Prefs::UseFile(file);
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("c"), 3);

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    // DeleteAll counts as a change, so SaveIfDirty writes the emptied store. Otherwise b and c
    // would come back with the reload.
    Prefs::SaveIfDirty();
    Prefs::UseFile(file);
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, ValuesSurviveIntoAnotherProcess) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The status turns 0 only after Save has returned, so an exception in the child shows up
        // as exit code 1 in the parent. The child leaves through _exit, which skips destructors
        // and the rest of the test run; both belong to the parent.
        int status = 1;
        try {
            Prefs::UseFile(file);
            Prefs::SetString("text", "line\n\"quoted\" 😀");
            Prefs::SetInt("min", std::numeric_limits<int>::min());
            Prefs::SetFloat("tenth", 0.1f);
            // This rounds to the smallest positive float, a subnormal, which would be lost if too
            // few digits were written or it were flushed to zero on reading.
            Prefs::SetFloat("tiny", 1e-45f);
            // JSON numbers cannot express NaN or infinity, so these two need a form of their own
            // in the file.
            Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
            Prefs::SetFloat("minus-infinity", -std::numeric_limits<float>::infinity());
            Prefs::Save();
            status = 0;
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    Prefs::UseFile(file);
    EXPECT_EQ(Prefs::GetString("text"), "line\n\"quoted\" 😀");
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-45f);
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetFloat("minus-infinity"), -std::numeric_limits<float>::infinity());
}

TEST_F(PrefsTest, SettersTouchTheDiskOnlyOnSave) {
    Prefs::SetInt("a", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    Prefs::SaveIfDirty();
    ASSERT_TRUE(std::filesystem::exists(file));

    // Nothing changed since: SaveIfDirty does not write again.
    std::filesystem::remove(file);
    Prefs::SaveIfDirty();
    EXPECT_FALSE(std::filesystem::exists(file));
    // Save writes even without changes, unlike SaveIfDirty just above.
    Prefs::Save();
    EXPECT_TRUE(std::filesystem::exists(file));

    // Switching the store drops unsaved changes.
    Prefs::SetInt("a", 2);
    Prefs::UseFile(file);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, AFailedSaveKeepsThePreviousFileAndThePendingChanges) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("s", std::string(200, 'x'));
    Prefs::Save();
    const std::string before = TemporaryFolder::Read(file);

    Prefs::SetInt("a", 2);
    // The fault strikes before the first byte, within the text, and beyond its end. The last limit
    // is larger than the whole text and Save still throws, so a failure after all the text is out
    // must also leave the old file in place.
    for (std::size_t failAfter : {std::size_t{0}, std::size_t{10}, before.size() + 1000}) {
        Prefs::SetWriteFaultForTests(failAfter);
        EXPECT_THROW(Prefs::Save(), IOException);
        EXPECT_EQ(TemporaryFolder::Read(file), before);
        // The failed save leaves no temporary file beside the store.
        EXPECT_EQ(Entries(file.parent_path()), std::vector<std::string>{"prefs.json"});
    }
    Prefs::SetWriteFaultForTests(std::nullopt);
    // The changes still count as unsaved after the failures, so SaveIfDirty writes them.
    Prefs::SaveIfDirty();
    Prefs::UseFile(file);
    EXPECT_EQ(Prefs::GetInt("a"), 2);
}

TEST_F(PrefsTest, AnUnwritableLocationThrowsIOException) {
    // A plain file in the place of the parent folder stops the save even for root, whom missing
    // permissions would not stop.
    folder.Write("blocker", "a file where a folder should be");
    Prefs::UseFile(folder.path() / "blocker" / "prefs.json");
    Prefs::SetInt("a", 1);
    EXPECT_THROW(Prefs::Save(), IOException);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, ACorruptedFileReadsAsEmptyWithAWarningAndStaysUntilSave) {
    // The contents fail at different levels: text that does not parse, an empty file, a wrong
    // outermost type, numbers that are no int (1.5, and 3000000000, above the maximum of
    // 2147483647), and sections or values of the wrong type.
    for (const char* content :
         {"{not json", "", "[]", R"({"ints": {"a": 1.5}})", R"({"ints": {"a": 3000000000}})",
          R"({"strings": []})", R"({"strings": {"a": 1}})", R"({"floats": {"a": "x"}})"}) {
        folder.Write("nested/prefs.json", content);
        ScopedLogCapture log;
        Prefs::UseFile(file);
        EXPECT_EQ(Prefs::GetInt("a", 3), 3) << content;
        ASSERT_EQ(log.Messages(LogType::Warning).size(), 1u) << content;
        EXPECT_NE(log.Messages(LogType::Warning)[0].find(file.string()), std::string::npos);
        // Reading a damaged file is not a change, so nothing is written and the content stays for
        // a person to look at.
        Prefs::SaveIfDirty();
        EXPECT_EQ(TemporaryFolder::Read(file), content);
    }
    // The first save over the unreadable file keeps it aside, with a warning naming the copy.
    ScopedLogCapture log;
    // The file still holds the last content of the loop, which is the text expected in the copy.
    Prefs::SetInt("a", 4);
    Prefs::Save();
    std::filesystem::path aside = file;
    // += appends to the file name itself and gives prefs.json.corrupt, where /= would add a path
    // level.
    aside += ".corrupt";
    EXPECT_EQ(TemporaryFolder::Read(aside), R"({"floats": {"a": "x"}})");
    ASSERT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogType::Warning)[0].find(aside.string()), std::string::npos);
    Prefs::SetInt("a", 5);
    Prefs::Save();
    EXPECT_EQ(TemporaryFolder::Read(aside), R"({"floats": {"a": "x"}})") << "a good store is not moved aside";
    Prefs::UseFile(file);
    EXPECT_EQ(Prefs::GetInt("a"), 5);
}

TEST_F(PrefsTest, AStoreThatCannotBeReadIsAWarningAndAnEmptyStore) {
    // Creates a folder at the very path of the store. The other path can be opened, but reading
    // from its beginning fails, so both the opening and the reading of a store are covered.
    std::filesystem::create_directories(file);
    for (const std::filesystem::path& path : {file, std::filesystem::path("/proc/self/mem")}) {
        SCOPED_TRACE(path.string());
        ScopedLogCapture log;
        Prefs::UseFile(path);
        EXPECT_NO_THROW(EXPECT_FALSE(Prefs::HasKey("a")));
        ASSERT_EQ(log.Messages(LogType::Warning).size(), 1u);
        EXPECT_NE(log.Messages(LogType::Warning)[0].find(path.string()), std::string::npos);
    }
    ScopedLogCapture log;
    Prefs::UseFile(file);
    Prefs::SetInt("a", 1);
    EXPECT_THROW(Prefs::Save(), IOException) << "a folder is not replaced";
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// Only a file that holds some other JSON is not a store; a damaged store is one (it is read as corrupted).
TEST_F(PrefsTest, WhyNotAStoreRefusesOtherJsonOnly) {
    // The flag tells whether the content counts as a store. An object with other keys and no known
    // section does not, while an empty object does, and so does one with a known section, even of
    // the wrong type.
    const std::pair<const char*, bool> cases[] = {
        {R"({"seed": 1, "hunts": []})", false}, {"[]", false}, {"3", false},
        {"{}", true}, {R"({"floats": {}, "other": 1})", true}, {R"({"ints": []})", true}, {"{not json", true}, {"", true},
    };
    for (const auto& [content, isStore] : cases) {
        folder.Write("nested/prefs.json", content);
        EXPECT_EQ(Prefs::WhyNotAStore(file).has_value(), !isStore) << content;
    }
    // A missing file gives no reason for refusal, so a new store can be started there.
    EXPECT_FALSE(Prefs::WhyNotAStore(folder.path() / "missing.json"));
    EXPECT_FALSE(Prefs::WhyNotAStore(folder.path())) << "a folder is the store's own failure";
}

TEST_F(PrefsTest, TheWarningListenerHearsEachWarningUntilRemoved) {
    std::vector<std::string> heard;
    // The lambda captures nothing and reaches the vector through the context pointer, so heard
    // must live until the listener is removed.
    Prefs::SetWarningListener(
        [](const std::string& warning, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(warning); },
        &heard);
    folder.Write("nested/prefs.json", "{not json");
    ScopedLogCapture log;
    Prefs::UseFile(file);
    Prefs::SetInt("a", 1);
    Prefs::Save();
    Prefs::SetWarningListener(nullptr, nullptr);
    // The store is now a folder, which raises a third warning. The listener is gone by then, so it
    // is in the log but not in heard.
    Prefs::UseFile(folder.path() / "nested");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 3u) << "the log has them all";
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[0].find("is corrupted"), std::string::npos) << heard[0];
    EXPECT_NE(heard[1].find("moved the unreadable store"), std::string::npos) << heard[1];
}

TEST_F(PrefsTest, TextsThatAreNotUtf8AreRefusedAndLaterSavesWork) {
    Prefs::SetString("kept", "Åsa");
    // Each text breaks UTF-8 differently: a byte that cannot occur, a lead byte without its
    // continuation as a key, an encoded surrogate, and a sequence cut off at the end of a word.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"bad", "\xff"}, {"\xc3", "v"},
                                     {"bad", "\xed\xa0\x80"}, {"bad", "caf\xc3"}}) {
        EXPECT_THROW(Prefs::SetString(key, value), ArgumentException);
        EXPECT_FALSE(Prefs::HasKey(key));
    }
    EXPECT_THROW(Prefs::SetInt("\xff", 1), ArgumentException);
    EXPECT_THROW(Prefs::SetFloat("\xff", 1), ArgumentException);
    // A refused text must leave nothing behind in memory, or this save would fail or write a file
    // that cannot be read.
    Prefs::SetInt("later", 2);
    Prefs::Save();
    Prefs::UseFile(file);
    EXPECT_EQ(Prefs::GetString("kept"), "Åsa");
    EXPECT_EQ(Prefs::GetInt("later"), 2);
}

TEST_F(PrefsTest, StaleTemporaryFilesOfTheStoreAreRemovedByTheNextLoadOrSave) {
    // A temporary name is the store's file name, a dot and six letters or digits. Each of the
    // other names misses that by one trait: another file, seven or five characters after the dot,
    // a hyphen, or a prefix.
    const std::vector<std::string> stale = {"prefs.json.a1B2c3", "prefs.json.XXXXXX"};
    const std::vector<std::string> others = {"other.json.a1B2c3", "prefs.json.corrupt", "prefs.json.a1B2c", "prefs.json.a1B2c3d",
                                             "prefs.json.a1-2c3", "xprefs.json.a1B2c3"};
    for (bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "save" : "load");
        Prefs::UseFile(file);
        // The file is loaded at the first access, not in UseFile. Reading here gets the load over
        // before the stale files appear, so only the save can remove them.
        if (bySave) {
            EXPECT_FALSE(Prefs::HasKey("a"));
        }
        for (const auto& name : stale) folder.Write("nested/" + name, "killed save");
        for (const auto& name : others) folder.Write("nested/" + name, "not ours");
        if (bySave)
            Prefs::Save();
        else
            EXPECT_FALSE(Prefs::HasKey("a"));
        for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(file.parent_path() / name)) << name;
        for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(file.parent_path() / name)) << name;
        // Removes the store that the round may have written, so each round starts without one.
        std::filesystem::remove(file);
    }
}

TEST_F(PrefsTest, ManyKeysSaveAndLoadInLinearTime) {
    // A search per key on writing or reading would take tens of seconds here.
    for (int i = 0; i < 100000; ++i) Prefs::SetInt("key." + std::to_string(i), i);
    const auto start = std::chrono::steady_clock::now();
    Prefs::Save();
    Prefs::UseFile(file);
    // This read triggers the load, so it has to be inside the measured time; the setters above are
    // not measured.
    EXPECT_EQ(Prefs::GetInt("key.99999"), 99999);
    EXPECT_LT(std::chrono::steady_clock::now() - start, Engine::Testing::LinearWorkBudget);
}

TEST_F(PrefsTest, MemoryStoreWritesNothing) {
    Prefs::UseMemory();
    Prefs::SetInt("a", 1);
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_TRUE(Prefs::Path().empty());
    // Not even the folder "nested" was created.
    EXPECT_TRUE(Entries(folder.path()).empty());
    // Selecting memory again starts with an empty store, although Save was called before.
    Prefs::UseMemory();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST_F(PrefsTest, ConcurrentSettersLoseNothing) {
    std::vector<std::thread> threads;
    // The threads use separate key prefixes, so all 800 keys must survive and a missing one means
    // a lost update.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) Prefs::SetInt(std::to_string(t) + "." + std::to_string(i), i);
        });
    for (auto& thread : threads) thread.join();
    Prefs::Save();
    Prefs::UseFile(file);
    // The default -1 differs from every stored value, so a lost key cannot pass as a stored 0.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 200; ++i) ASSERT_EQ(Prefs::GetInt(std::to_string(t) + "." + std::to_string(i), -1), i);
}

// Stands outside the fixture because it changes the environment of the process and not the store.
TEST(PrefsDefaultPath, FollowsTheDataHomeConvention) {
    auto saved = [](const char* name) -> std::optional<std::string> {
        // The result is copied into a string because setenv may invalidate the pointer from
        // getenv. An empty optional keeps an unset variable apart from an empty one.
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto dataHome = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");

    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Prefs::DefaultPath(), "/data/home/ktvr/prefs.json");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative data home is ignored as if it were unset, and the path falls back to .local/share
    // under HOME.
    EXPECT_EQ(Prefs::DefaultPath(), "/home/player/.local/share/ktvr/prefs.json");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Prefs::DefaultPath(), "/home/player/.local/share/ktvr/prefs.json");

    // Variables that were unset before are unset again and not left as empty strings, so later
    // tests see the environment as it was.
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", dataHome}, std::pair{"HOME", home}}) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
}

// --prefs: a file that is not a store of preferences is refused before anything is played and left
// as it was; a new or damaged store is played on, and the store's warnings reach standard error.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "apps/run/Options.h"
#include "apps/run/tests/RunTestSupport.h"
#include "engine/app/Prefs.h"

namespace Ktvr::Run {
namespace {

using Engine::Testing::TemporaryFolder;

TEST(RunPrefs, AFileThatIsNotAStoreIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* content;
        const char* says;
    };
    const Case cases[] = {
        // A run's summary given in place of the preferences.
        {"{\n  \"seed\": 1,\n  \"hunts\": []\n}\n", "is a JSON object without the store's sections"},
        {"[1, 2]", "holds JSON that is not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        TemporaryFolder folder;
        folder.Write("prefs.json", c.content);
        const std::string path = (folder.path() / "prefs.json").string();
        auto outcome = Testing::RunWith({"--hunts", "1", "--prefs", path});
        EXPECT_EQ(outcome.code, BadUsage);
        EXPECT_NE(outcome.err.find("--prefs: \"" + path + "\" is not a preferences store"), std::string::npos)
            << outcome.err;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << "nothing was played";
        EXPECT_EQ(TemporaryFolder::Read(path), c.content);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing beside it";
    }
}

TEST(RunPrefs, AMissingFileAnEmptyObjectAndAStoreAreTaken) {
    TemporaryFolder folder;
    folder.Write("empty.json", "{}");
    folder.Write("store.json", R"({"strings": {"kept": "yes"}})");
    for (const char* name : {"missing.json", "empty.json", "store.json"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Engine::Prefs::WhyNotAStore(folder.path() / name));
    }
    // A store the run plays on keeps what it held besides the game's keys.
    const std::string path = (folder.path() / "store.json").string();
    auto outcome = Testing::RunWith({"--hunts", "1", "--quiet", "--prefs", path});
    ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
    EXPECT_TRUE(outcome.err.empty()) << outcome.err;
    const auto stored = nlohmann::json::parse(TemporaryFolder::Read(path));
    EXPECT_EQ(stored["strings"]["kept"], "yes");
    EXPECT_GT(stored["strings"].size(), 1u) << "the game stored its own keys";
}

// A damaged store is the store's business: read as empty, moved aside at the first save, each step
// said on standard error.
TEST(RunPrefs, TheStoresWarningsArePrintedOnStandardError) {
    TemporaryFolder folder;
    folder.Write("prefs.json", "{\"ints\": {\"a\": 1.5}");
    const std::string path = (folder.path() / "prefs.json").string();
    auto outcome = Testing::RunWith({"--hunts", "1", "--quiet", "--prefs", path});
    ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
    EXPECT_NE(outcome.err.find("ktvr-run: Prefs: '" + path + "' is corrupted"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("ktvr-run: Prefs: moved the unreadable store '" + path + "' aside to '" + path +
                               ".corrupt'"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(TemporaryFolder::Read(path + ".corrupt"), "{\"ints\": {\"a\": 1.5}");
}

} // namespace
} // namespace Ktvr::Run

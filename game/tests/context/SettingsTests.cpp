/*
 * Checks connection settings that are saved as JSON in the preferences under a key built from
 * their id, and a game settings object that builds its map of ambient clips on first use. The
 * tests save and load several configs together, feed in partial and broken text, and make commits
 * fail to see when they happen. Preferences are switched to a temporary file where the contents on
 * disk matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/Prefs.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineTest.h"
#include "engine/tests/TemporaryFolder.h"
#include "game/context/ConnectionConfig.h"
#include "game/context/GameSettings.h"

using namespace Engine;
using Tarsk::Code::Audio::AmbientAudio;
using Tarsk::Systems::ConnectionConfig;

namespace {

class SettingsTest : public Testing::EngineTest {
protected:
    // Sets the id and host and leaves the other fields at their defaults. The id decides which
    // stored entry the config uses.
    static Ref<ConnectionConfig> Config(const std::string& id, const std::string& host) {
        Ref<ConnectionConfig> config = Object::Create<ConnectionConfig>();
        config->id = id;
        config->host = host;
        return config;
    }
};

TEST_F(SettingsTest, ANewConfigStoresItsFieldsInDeclarationOrder) {
    Ref<ConnectionConfig> config = Object::Create<ConnectionConfig>();
    EXPECT_EQ(config->GetPlayerPrefsKey(), "ktvr.server.config.my-config");
    // Comparing the whole text pins the field order as well as the default values.
    EXPECT_EQ(config->ToStoredText(),
              R"({"id":"my-config","host":"127.0.0.1","port":8300,"path":"/","encrypted":false,)"
              R"("httpUrl":"http://127.0.0.1:8305/","assetBundlesUrl":"http://127.0.0.1:8001/",)"
              R"("useProductionPins":false,"sosHost":"127.0.0.1","sosPort":5001,"overrideAuthId":false,)"
              R"("authId":""})");
}

TEST_F(SettingsTest, ConfigsSharingAnIdShareOneEntryAndARenamedOneLosesIt) {
    Ref<ConnectionConfig> first = Config("dev", "10.0.0.1");
    Ref<ConnectionConfig> second = Config("dev", "10.0.0.2");
    Ref<ConnectionConfig> renamed = Config("stage", "10.0.0.3");
    // Configs are written in the order given, so second overwrites first under the shared id and
    // both load 10.0.0.2.
    ConnectionConfig::SaveAll({first, second, renamed});
    first->host = second->host = "edited";
    // The key follows the current id. Nothing is stored under stage-2, so loading leaves the
    // edited host alone.
    renamed->id = "stage-2";
    renamed->host = "edited";
    ConnectionConfig::LoadAll({first, second, renamed});
    EXPECT_EQ(first->host, "10.0.0.2");
    EXPECT_EQ(second->host, "10.0.0.2");
    EXPECT_EQ(renamed->host, "edited");
    EXPECT_EQ(renamed->id, "stage-2");
}

TEST_F(SettingsTest, LoadingReplacesOnlyThePresentMembersAndSurvivesBadText) {
    Ref<ConnectionConfig> config = Config("dev", "10.0.0.1");
    // Leaves out the host, which must then keep the value it had in memory.
    Prefs::SetString("ktvr.server.config.dev", R"({"port":9000,"authId":"tester-7"})");
    ConnectionConfig::LoadAll({config});
    EXPECT_EQ(config->port, 9000);
    EXPECT_EQ(config->authId, "tester-7");
    EXPECT_EQ(config->host, "10.0.0.1");

    // Covers a wrong root type, a wrong member type, malformed text and a port above 65535. In the
    // second text authId is valid by itself, but it is not applied either: a bad text changes
    // nothing.
    for (const char* bad :
         {"[1, 2]", R"({"port":"x","authId":"secret-9"})", "{not json", R"({"port":70000})"}) {
        Prefs::SetString("ktvr.server.config.dev", bad);
        log.sink().Clear();
        ConnectionConfig::LoadAll({config});
        EXPECT_EQ(config->port, 9000) << bad;
        EXPECT_EQ(config->authId, "tester-7") << bad;
        ASSERT_EQ(log.Messages(LogType::Warning).size(), 1u) << bad;
        // The warning must not quote the stored text, which can hold an authentication id.
        EXPECT_EQ(log.Messages(LogType::Warning)[0].find("secret"), std::string::npos);
    }
}

TEST_F(SettingsTest, SaveAllCommitsOnceAfterTheLastConfig) {
    Testing::TemporaryFolder folder;
    Prefs::UseFile(folder.path() / "prefs.json");
    // Every commit fails: had one run before the last write, the later config would be missing.
    Prefs::SetWriteFaultForTests(0);
    EXPECT_THROW(ConnectionConfig::SaveAll({Config("a", "1"), Config("b", "2")}), IOException);
    EXPECT_TRUE(Prefs::HasKey("ktvr.server.config.a"));
    EXPECT_TRUE(Prefs::HasKey("ktvr.server.config.b"));
    Prefs::SetWriteFaultForTests(std::nullopt);
    ConnectionConfig::SaveAll({Config("a", "1")});
    // Opening the file again replaces the values in memory with those on disk. Entry b is there
    // because the later commit also wrote what the failed one had left pending.
    Prefs::UseFile(folder.path() / "prefs.json");
    EXPECT_TRUE(Prefs::HasKey("ktvr.server.config.b"));
    // Leaves the file before the temporary folder is removed at the end of the scope.
    Prefs::UseMemory();
}

TEST_F(SettingsTest, TheAmbientMapIsBuiltOnceWithoutNone) {
    auto settings = Object::Create<Project::Settings::GameSettings>();
    Ref<AudioClip> main = AudioClip::Create("main", 100, 1, 100);
    settings->mainScreenClip = main;
    settings->miniGameClip = AudioClip::Create("hunt", 100, 1, 100);
    settings->rewardScreenClip = AudioClip::Create("reward", 100, 1, 100);
    const auto& map = settings->GetAmbientAudio();
    // Replaces a clip after the map was built. The same map comes back with the old clip, so clips
    // must be set before the first call.
    settings->mainScreenClip = AudioClip::Create("later", 100, 1, 100);
    EXPECT_EQ(&settings->GetAmbientAudio(), &map);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at(AmbientAudio::MainScreen), main);
    EXPECT_FALSE(map.contains(AmbientAudio::None));
    EXPECT_EQ(settings->musicBlendTimeSec, 1.0f);
}

} // namespace

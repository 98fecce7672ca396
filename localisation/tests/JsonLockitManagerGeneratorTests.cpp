/*
 * Checks how JsonLockitManagerGenerator turns the settings resource into sources and a
 * LockitManager. The first three tests run on a FakeUnityWrapper whose resource map is filled in
 * memory; the last uses the real wrapper, the packed files and an HTTP server, and goes through
 * Generate, Initialize and LoadRemote in that order. The first two loop over a table on one shared
 * wrapper, so each case has to put its own settings in place before it makes its generator.
 */
#include <gtest/gtest.h>

#include "engine/tests/TemporaryFolder.h"
#include "engine/testing/WebRequestTestServer.h"
#include "localisation/JsonLockitManagerGenerator.h"
#include "localisation/LockitProcessor.h"
#include "localisation/tests/LocalisationTest.h"
#include "localisation/tests/StaticHttpServer.h"

namespace ZEV::LockitManager::Testing {
namespace {

using Mode = LockitManagerMode;

class JsonLockitManagerGeneratorTest : public LocalisationTest {
protected:
    // The test framework makes a new fixture for each test, so the resources start empty there,
    // but they carry over between the cases of one loop.
    std::shared_ptr<FakeUnityWrapper> wrapper = std::make_shared<FakeUnityWrapper>();

    // The mode is spliced into the JSON unescaped, so it must hold no quote or backslash. Both dev
    // files define "b" with different texts, which lets a test see the order in which they are
    // joined.
    void Settings(const std::string& mode) {
        wrapper->resources["Lockits/settings"] = R"({"mode":")" + mode + R"(","localLockitsPath":"Lockits/{lang}/{lang}",)"
                                                 R"("remoteLockitsUrl":"{baseUrl}{lang}","devLockits":["Lockits/dev1","Lockits/dev2"]})";
        wrapper->resources["Lockits/en/en"] = R"({"a":"local a"})";
        wrapper->resources["Lockits/dev1"] = R"({"a":"dev1 a","b":"dev1 b"})";
        wrapper->resources["Lockits/dev2"] = R"({"b":"dev2 b"})";
    }
};

TEST_F(JsonLockitManagerGeneratorTest, BuildsTheSourcesAndManagerTheModeAsks) {
    struct Case {
        std::string mode;
        bool onlyDev;
        Mode built;
        // The local column also stands for the remote source: the two are expected together or not
        // at all.
        bool local, dev;
    };
    // Spellings such as "preview" and "DEV" show that letter case does not matter. In the last row
    // the flag wins over the settings: "Production" with onlyDev builds a Dev manager without
    // local or remote source.
    const Case cases[] = {
        {"Production", false, Mode::Production, true, false}, {"preview", false, Mode::Preview, true, false},
        {"dev", false, Mode::Dev, true, true},                {"DEV", false, Mode::Dev, true, true},
        {"Dev", false, Mode::Dev, true, true},                {"Production", true, Mode::Dev, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + (c.onlyDev ? " only dev" : ""));
        Settings(c.mode);
        JsonLockitManagerGenerator generator(wrapper, c.onlyDev);
        generator.Generate();
        ASSERT_NE(generator.Manager(), nullptr);
        // Nothing in the loop clears the instance, so from the second case on this also checks
        // that a new manager takes the place of the previous one.
        EXPECT_EQ(LockitManager::Instance(), generator.Manager());
        EXPECT_EQ(generator.Manager()->Mode(), c.built);
        EXPECT_EQ(generator.LocalSource() != nullptr, c.local);
        EXPECT_EQ(generator.RemoteSource() != nullptr, c.local);
        // An assertion rather than an expectation, because the next block dereferences the source.
        ASSERT_EQ(generator.DevSource() != nullptr, c.dev);
        if (c.dev) {
            EXPECT_EQ(generator.DevSource()->Sources().size(), 2u);
        }

        // Only the development-only manager starts its own load.
        EXPECT_EQ(generator.Manager()->devLockits().size(), c.onlyDev ? 2u : 0u);
        // Finished throws on a task that is still running, so Initialize has to complete here
        // without a frame being stepped.
        if (!c.onlyDev) Finished(generator.Manager()->Initialize());
        EXPECT_EQ(generator.Manager()->localLockits().size(), c.local ? 1u : 0u);
        if (c.dev) {
            EXPECT_EQ(generator.Manager()->GetLockit("b"), "dev2 b"); // later files win
        }
    }
}

TEST_F(JsonLockitManagerGeneratorTest, SettingsThatCannotBuildAManagerFail) {
    struct Case {
        const char* name;
        std::optional<std::string> settings;
        bool onlyDev;
        std::string message;
    };
    // The unknown mode is refused even with onlyDev set, although that flag decides which manager
    // is built. The Dev rows lack localLockitsPath as well, so their messages also fix that the
    // dev list is the setting reported.
    const Case cases[] = {
        {"no settings", std::nullopt, false, "No lockit settings in Lockits/settings"},
        {"not an object", R"(["Production"])", false, "No lockit settings in Lockits/settings"},
        {"unknown mode", R"({"mode":"Hunt"})", false, "Requested value 'Hunt' was not found."},
        {"unknown mode, only dev", R"({"mode":"Hunt","devLockits":[]})", true, "Requested value 'Hunt' was not found."},
        {"no mode", R"({"localLockitsPath":"x"})", false, "The given key 'mode' was not present in the dictionary."},
        {"mode not a text", R"({"mode":1})", false, "Lockit setting \"mode\" is not a text"},
        {"no dev files", R"({"mode":"Dev"})", false, "The given key 'devLockits' was not present in the dictionary."},
        {"dev files not texts", R"({"mode":"Dev","devLockits":["a",2]})", false, "Lockit setting \"devLockits\" is not a list of texts"},
        {"dev files not a list", R"({"mode":"Dev","devLockits":"a"})", false, "Lockit setting \"devLockits\" is not a list of texts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the "no settings" case would see settings left by an earlier case once the
        // rows are reordered.
        wrapper->resources.erase("Lockits/settings");
        if (c.settings) wrapper->resources["Lockits/settings"] = *c.settings;
        JsonLockitManagerGenerator generator(wrapper, c.onlyDev);
        // rfind with position 0 tests for a prefix. Settings are expected to be null just for the
        // rows whose message starts that way; the others hold a readable object and fail only in
        // Generate. The constructor stands outside the try, so it must not throw for any row.
        EXPECT_EQ(generator.Settings() != nullptr, c.message.rfind("No lockit settings", 0) != 0);
        try {
            generator.Generate();
            // ADD_FAILURE records the failure without throwing an Engine::Exception, so the catch
            // below does not mistake it for the expected one.
            ADD_FAILURE() << "no failure";
        } catch (const Engine::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // A failed Generate must leave neither a manager of its own nor a shared instance behind.
        EXPECT_EQ(generator.Manager(), nullptr);
        EXPECT_EQ(LockitManager::Instance(), nullptr);
    }
}

TEST_F(JsonLockitManagerGeneratorTest, FillsEveryPlaceholderOfPathsAndAddresses) {
    Settings("Production");
    JsonLockitManagerGenerator generator(wrapper, false);
    EXPECT_EQ(generator.GetLocalLockitPath("de"), "Lockits/de/de");
    // A template without a placeholder comes back as written. A second generator is made so that
    // the changed settings are the ones in use.
    wrapper->resources["Lockits/settings"] = R"({"mode":"Production","localLockitsPath":"Lockits/all"})";
    EXPECT_EQ(JsonLockitManagerGenerator(wrapper, false).GetLocalLockitPath("de"), "Lockits/all");

    struct Case {
        std::string urlTemplate, baseUrl, lang, hash, url;
    };
    // The base address goes in as given, while language and hash are percent-encoded byte by byte:
    // "ü" is C3 BC in UTF-8 and becomes %C3%BC. Even '.' becomes %2E, but the '-' of "zh-s" stays.
    const Case cases[] = {
        {"{baseUrl}lockits/{lang}.json?hash={hash}", "http://host/", "zh-s", "ab12", "http://host/lockits/zh-s.json?hash=ab12"},
        {"{baseUrl}{lang}/{lang}?h={hash}&again={hash}", "https://h:8/", "de", "x", "https://h:8/de/de?h=x&again=x"},
        // Codes and hashes from outside stay in their place: no other path, query or placeholder.
        {"{baseUrl}l/{lang}.json?hash={hash}", "http://host/", "../admin?x=1#", "a+b/c=&d",
         "http://host/l/%2E%2E%2Fadmin%3Fx%3D1%23.json?hash=a%2Bb%2Fc%3D%26d"},
        {"{baseUrl}{lang}?hash={hash}", "http://host/", "{hash}", "{lang}", "http://host/%7Bhash%7D?hash=%7Blang%7D"},
        {"{baseUrl}{lang}", "http://host/", "Grüße", "", "http://host/Gr%C3%BC%C3%9Fe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(JsonLockitManagerGenerator::FillRemoteLockitsUrl(c.urlTemplate, c.baseUrl, c.lang, c.hash), c.url);
    }
}

// The shipped settings and lockit files, with the remote file on a real HTTP server on loopback.
TEST_F(JsonLockitManagerGeneratorTest, ThePackedLockitsLoadAndTheRemoteOnesShadowThem) {
    Engine::Testing::TemporaryFolder remoteFiles;
    // Holds one id the packed files also have and one new id, so both shadowing and adding can be
    // seen.
    remoteFiles.Write("lockits/de.json", R"({"HUNT":"Pirsch","NEW_EVENT":"Neues Ereignis"})");
    StaticHttpServer server(remoteFiles.path());
    // Set before the manager is made, since the language expected below comes from it.
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);

    JsonLockitManagerGenerator generator(std::make_shared<Base::UnityWrapper>(), false);
    generator.Generate();
    auto manager = generator.Manager();
    Finished(manager->Initialize());
    EXPECT_EQ(manager->Language(), "de");
    LockitProcessor processor(manager);
    EXPECT_EQ(processor.Process("{:HUNT_START}"), "Jagd beginnen");

    const std::string urlTemplate = (*generator.Settings())["remoteLockitsUrl"].get<std::string>();
    // The server's address is known only at run time, so the address function is replaced before
    // LoadRemote. The lambda captures the template and the server by reference; both must outlive
    // the last load that calls it.
    generator.RemoteSource()->UpdateUrlGenerator([&](const std::string& lang) {
        return JsonLockitManagerGenerator::FillRemoteLockitsUrl(urlTemplate, server.BaseUrl(), lang, "h1");
    });
    auto remote = manager->LoadRemote();
    // The download needs the loop to be stepped. The assertion ends the test if it does not
    // complete, before Finished would throw.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return remote.IsCompleted(); }));
    Finished(remote);
    // The remote file replaces HUNT and not HUNT_START, yet "Jagd beginnen" becomes "Pirsch
    // beginnen": the packed text of HUNT_START refers to HUNT, and that reference is expanded too.
    EXPECT_EQ(processor.Process("{:HUNT_START}: {:NEW_EVENT}"), "Pirsch beginnen: Neues Ereignis");
    // The remote file has no CLOSE, so the packed text must still answer.
    EXPECT_EQ(manager->GetLockit("CLOSE"), "Schließen");

    // Every shipped language holds the ids English does.
    auto english = Finished(generator.LocalSource()->Load("en"));
    auto german = Finished(generator.LocalSource()->Load("de"));
    ASSERT_EQ(english.Status(), LockitDataStatus::Success);
    ASSERT_EQ(german.Status(), LockitDataStatus::Success);
    // Equality works both ways: an id missing from German fails, and so does one that English
    // lacks.
    EXPECT_EQ(english.Lockits()->keys(), german.Lockits()->keys());
}

} // namespace
} // namespace ZEV::LockitManager::Testing

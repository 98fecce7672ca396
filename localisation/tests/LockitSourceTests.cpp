/*
 * Checks the sources that load lockit maps: JSON from the engine's resources, JSON downloaded over
 * HTTP, and a source that joins several others. The resource tests put file contents into a fake
 * wrapper, while the web tests serve a temporary folder from a local server and step the engine
 * until the download ends. A load can go wrong in three ways, with the status LanguageNoExist,
 * with the status Error or with a task that throws, and the tests pin down which one each source
 * uses.
 */
#include <gtest/gtest.h>

#include "engine/tests/TemporaryFolder.h"
#include "engine/testing/WebRequestTestServer.h"
#include "localisation/JsonResourceLockitSource.h"
#include "localisation/JsonWebRequestLockitSource.h"
#include "localisation/LanguageSource.h"
#include "localisation/MultiLockitSource.h"
#include "localisation/tests/LocalisationTest.h"
#include "localisation/tests/StaticHttpServer.h"

namespace ZEV::LockitManager::Testing {
namespace {

using Status = LockitDataStatus;

class LockitSourceTest : public LocalisationTest {
protected:
    // Google Test builds a new fixture object for each test, so resources and recorded reads do
    // not carry over between tests, only between the rows of one test.
    std::shared_ptr<FakeUnityWrapper> wrapper = std::make_shared<FakeUnityWrapper>();

    std::shared_ptr<JsonResourceLockitSource> ResourceSource() {
        // The generated path has no extension: "en" gives "Lockits/en", which the engine's
        // resources resolve to the file Lockits/en.json.
        return std::make_shared<JsonResourceLockitSource>(wrapper, [](const std::string& lang) { return "Lockits/" + lang; });
    }
};

TEST_F(LockitSourceTest, ReadsTheJsonLockitFormat) {
    struct Case {
        const char* name;
        const char* file;
        Status status;
        LockitMap lockits;
    };
    // Ids differ by case, and the empty text is a valid id. Values that are not texts are
    // converted, with booleans as "True" and "False" and arrays as compact JSON. A null value
    // fails the whole file, so even the good text "A" beside it is lost.
    const Case cases[] = {
        {"texts as written", R"({"Id":"Text {:X}","id":"other","":"empty id"})", Status::Success,
         {{"Id", "Text {:X}"}, {"id", "other"}, {"", "empty id"}}},
        {"values in text form", R"({"int":5,"neg":-3,"real":2.5,"yes":true,"no":false,"list":[1,"a"]})", Status::Success,
         {{"int", "5"}, {"neg", "-3"}, {"real", "2.5"}, {"yes", "True"}, {"no", "False"}, {"list", R"([1,"a"])"}}},
        {"empty object", "{}", Status::Success, {}},
        {"top level array", R"(["a"])", Status::Error, {}},
        {"top level text", R"("a")", Status::Error, {}},
        {"not json", R"({"a":)", Status::Error, {}},
        {"null text", R"({"a":"A","b":null})", Status::Error, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one log, so a warning from an earlier row would otherwise be counted
        // again here.
        log.sink().Clear();
        wrapper->resources["Lockits/en"] = c.file;
        const LockitData data = Finished(ResourceSource()->Load("en"));
        EXPECT_EQ(data.Status(), c.status);
        // This source gives a map even with the status Error, an empty one, unlike the joined and
        // the web source, whose errors carry none.
        ASSERT_TRUE(data.Lockits());
        EXPECT_EQ(data.Lockits()->keys(), c.lockits.keys());
        EXPECT_EQ(data.Lockits()->values(), c.lockits.values());
        const auto warnings = log.Messages(Engine::LogType::Warning);
        EXPECT_EQ(warnings, c.status == Status::Error ? std::vector<std::string>{"Error during parse file Lockits/en"}
                                                      : std::vector<std::string>{});
    }
}

TEST_F(LockitSourceTest, ALanguageWithoutAFileOrThatCannotNameOneHasNone) {
    wrapper->resources["Lockits/en"] = R"({"a":"A"})";
    wrapper->resources["settings"] = R"({"a":"not a lockit"})";
    // Only "de" is a well-formed code, so it alone reaches the resources and is not found there.
    // The others are turned down before any read, which is why the count of reads below is 1 for
    // "de" and 0 for the rest.
    for (const char* language : {"de", "../settings", "en/../../settings", "", "en\n", "en.json", "e n"}) {
        SCOPED_TRACE(language);
        wrapper->resourceReads.clear();
        const LockitData data = Finished(ResourceSource()->Load(language));
        EXPECT_EQ(data.Status(), Status::LanguageNoExist);
        EXPECT_TRUE(data.Lockits() && data.Lockits()->empty());
        EXPECT_EQ(wrapper->resourceReads.size(), std::string(language) == "de" ? 1u : 0u);
    }
    // A hyphen is allowed in a code, so "zh-s" does reach the resources.
    EXPECT_EQ(Finished(ResourceSource()->Load("zh-s")).Status(), Status::LanguageNoExist);
    EXPECT_EQ(wrapper->resourceReads.back(), "Lockits/zh-s");
}

TEST_F(LockitSourceTest, AStoredCodeOutsideTheLockitFilesFallsBackToEnglish) {
    // Through the engine's resources: a hostile stored code neither escapes nor breaks the start.
    Engine::Testing::TemporaryFolder assets;
    assets.Write("Lockits/en.json", R"({"a":"A"})");
    Engine::Resources::SetRoot(assets.path());
    Engine::Prefs::SetString("CurrentLanguage", "../../../etc/passwd");
    auto engine = std::make_shared<Base::UnityWrapper>();
    auto manager = LockitManager::Create(
        LockitManagerMode::Production, std::make_shared<LanguageSource>(engine, LanguageSource::CurrentLanguageKey),
        std::make_shared<JsonResourceLockitSource>(engine, [](const std::string& lang) { return "Lockits/" + lang; }), nullptr,
        nullptr);
    // The resource source answers LanguageNoExist for the stored code, just as for a language
    // without a file, and that status is what makes the manager load "en" and store it.
    Finished(manager->Initialize());
    EXPECT_EQ(manager->GetLockit("a"), "A");
    EXPECT_EQ(Engine::Prefs::GetString("CurrentLanguage"), "en");
}

TEST_F(LockitSourceTest, MultiSourceJoinsInListOrderTheLastWinning) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ILockitSource>> sources;
        Status status;
        std::vector<std::string> texts; // of ids "a", "b", "c" in the joined map, in its order
    };
    // In the first row "a" is in both sources and the later one wins, giving "A2". A source
    // without the language adds nothing and does no harm, and an empty list is a success with an
    // empty map. One Error discards everything, even the texts of the sources that answered.
    const Case cases[] = {
        {"two", {Source({{"a", "A1"}, {"b", "B1"}}), Source({{"c", "C2"}, {"a", "A2"}})}, Status::Success, {"A2", "B1", "C2"}},
        {"first without a file", {std::make_shared<FakeSource>(), Source({{"b", "B2"}})}, Status::Success, {"B2"}},
        {"none", {}, Status::Success, {}},
        {"one failing", {Source({{"a", "A1"}}), FailingSource(), Source({{"b", "B3"}})}, Status::Error, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LockitData data = Finished(MultiLockitSource(c.sources).Load("en"));
        EXPECT_EQ(data.Status(), c.status);
        if (c.status == Status::Error) {
            EXPECT_FALSE(data.Lockits());
            continue;
        }
        ASSERT_TRUE(data.Lockits());
        EXPECT_EQ(data.Lockits()->values(), c.texts);
    }
}

TEST_F(LockitSourceTest, MultiSourceLoadsTogetherWhateverOrderTheyFinishIn) {
    auto first = Source({{"a", "A1"}, {"b", "B1"}}, "de");
    auto second = Source({{"a", "A2"}}, "de");
    // Both must be pending before Load, or the sources would answer at once and the order of
    // finishing could not be chosen.
    first->pending = second->pending = true;
    // The multi source itself may go; its loads hold what they use.
    auto load = MultiLockitSource({first, second}).Load("de");
    EXPECT_EQ(first->asked, std::vector<std::string>{"de"});
    EXPECT_EQ(second->asked, std::vector<std::string>{"de"}); // started before the first answered
    // The second source finishes first, yet its "A2" still wins over "A1" below: the place in the
    // list decides, not the time of the answer.
    second->Complete();
    EXPECT_FALSE(load.IsCompleted());
    first->Complete();
    EXPECT_EQ(Finished(load).Lockits()->values(), (std::vector<std::string>{"A2", "B1"}));

    first->pending = second->pending = false;
    second->throws = true;
    // An exception from one source passes through the joined load unchanged and is not turned into
    // the status Error.
    EXPECT_THROW(Finished(MultiLockitSource({first, second}).Load("de")), std::runtime_error);
    EXPECT_THROW(MultiLockitSource({first, nullptr}), Engine::ArgumentNullException);
}

// Adds a real HTTP server to the fixture. One folder and one server process serve the whole suite,
// so tests must not change the files they share.
class WebLockitSourceTest : public LockitSourceTest {
protected:
    // Runs before any fixture object exists, which is why the folder and the server are static
    // pointers.
    static void SetUpTestSuite() {
        files = new Engine::Testing::TemporaryFolder();
        files->Write("lockits/de.json", R"json({"HUNT":"Jagd (neu)","NEW":"Neu"})json");
        files->Write("lockits/bad.json", R"(["not", "lockits"])");
        server = new StaticHttpServer(files->path());
    }
    static void TearDownTestSuite() {
        // The server goes first because it is still serving the folder.
        delete server;
        delete files;
    }

    // A download advances only while the engine is stepped, so waiting on the task alone would not
    // finish it. The task is returned rather than its result, which lets the caller check for a
    // failure held inside it.
    static Engine::Task<LockitData> Download(const std::shared_ptr<WebRequestLockitSource>& source, const std::string& language) {
        auto task = source->Load(language);
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return task.IsCompleted(); }));
        return task;
    }

    std::shared_ptr<JsonWebRequestLockitSource> RemoteSource() {
        return std::make_shared<JsonWebRequestLockitSource>(
            wrapper, [](const std::string& lang) { return server->BaseUrl() + "lockits/" + lang + ".json"; });
    }

    static inline Engine::Testing::TemporaryFolder* files = nullptr;
    static inline StaticHttpServer* server = nullptr;
};

TEST_F(WebLockitSourceTest, DownloadsAndParsesTheFileOfTheLanguage) {
    const LockitData data = Finished(Download(RemoteSource(), "de"));
    EXPECT_EQ(data.Status(), Status::Success);
    ASSERT_TRUE(data.Lockits());
    EXPECT_EQ(data.Lockits()->keys(), (std::vector<std::string>{"HUNT", "NEW"}));
    EXPECT_EQ(data.Lockits()->at("HUNT"), "Jagd (neu)");
    // A completed load must leave no request open in the engine.
    EXPECT_EQ(Engine::WebRequest::InFlightCount(), 0u);
}

TEST_F(WebLockitSourceTest, AFailedDownloadIsAnErrorAndAFileThatDoesNotParseAFailure) {
    // A missing file is an Error here and not LanguageNoExist, so an absent remote language does
    // not look like one that calls for the fallback.
    auto missing = Finished(Download(RemoteSource(), "fr")); // 404
    EXPECT_EQ(missing.Status(), Status::Error);
    EXPECT_FALSE(missing.Lockits());

    auto source = RemoteSource();
    // The new generator takes effect on the next Load of the same source. Nothing is expected to
    // listen on port 1, so the connection is refused.
    source->UpdateUrlGenerator([](const std::string&) { return std::string("http://127.0.0.1:1/lockits/de.json"); });
    auto refused = Finished(Download(source, "de"));
    EXPECT_EQ(refused.Status(), Status::Error);

    // The file is valid JSON but an array. The resource source reports the same content as the
    // status Error, while this one throws.
    EXPECT_THROW(Finished(Download(RemoteSource(), "bad")), Engine::FormatException);
    // Without a URL generator the load fails before any request, so no stepping is needed.
    EXPECT_THROW(Finished(std::make_shared<JsonWebRequestLockitSource>(wrapper)->Load("de")), Engine::InvalidOperationException);
}

TEST_F(WebLockitSourceTest, RemoteTextsShadowTheLocalOnes) {
    auto local = Source({{"HUNT", "Jagd"}, {"CLOSE", "Schließen"}}, "de");
    // "HUNT" is in both sources, "NEW" only in the remote one and "CLOSE" only in the local one,
    // which covers shadowing, adding and falling through to the local text.
    auto manager = LockitManager::Create(LockitManagerMode::Production, std::make_shared<FixedLanguage>("de"), local,
                                         RemoteSource(), nullptr);
    Finished(manager->Initialize());
    auto remote = manager->LoadRemote();
    EXPECT_TRUE(Engine::Testing::StepUntil([&] { return remote.IsCompleted(); }));
    Finished(remote);
    EXPECT_EQ(manager->GetLockit("HUNT"), "Jagd (neu)");
    EXPECT_EQ(manager->GetLockit("NEW"), "Neu");
    EXPECT_EQ(manager->GetLockit("CLOSE"), "Schließen");
}

} // namespace
} // namespace ZEV::LockitManager::Testing

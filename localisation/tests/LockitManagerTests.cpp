/*
 * Exercises how the manager loads its texts, looks them up by mode and keeps its one shared
 * instance, and then how the language code is chosen and stored. Most tests build a manager
 * through Create with in-memory sources given in the order local, remote, development. They wait
 * for Initialize, and for LoadRemote where remote texts matter, and then read through GetLockit.
 * The language tests run LanguageSource over a fake wrapper and inspect its preferences and its
 * count of saves.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/tests/TemporaryFolder.h"
#include "localisation/LanguageSource.h"
#include "localisation/LockitManager.h"
#include "localisation/tests/LocalisationTest.h"

namespace ZEV::LockitManager::Testing {
namespace {

using Mode = LockitManagerMode;

class LockitManagerTest : public LocalisationTest {};

// One manager with all three maps filled; "a" and "c" are dynamic.
std::shared_ptr<LockitManager> FilledManager() {
    // The manager starts in Dev because Initialize asks the development source only in that mode;
    // started in Production, it would have an empty development map. Each id separates one case:
    // "b" has a local and a development text but is not dynamic, "c" has only a development text,
    // and "d" has only a local one.
    auto manager = LockitManager::Create(Mode::Dev, std::make_shared<FixedLanguage>("en"),
                                         Source({{"a", "local a"}, {"b", "local b"}, {"d", "local d"}}),
                                         Source({{"a", "remote a"}}),
                                         Source({{"a", "dev a"}, {"b", "dev b"}, {"c", "dev c"}}));
    Finished(manager->Initialize());
    // Initialize leaves the remote map alone, so without this step "a" would still read "local a"
    // in Production.
    Finished(manager->LoadRemote());
    manager->RegisterDynamicLockits({"a", "c"});
    return manager;
}

TEST_F(LockitManagerTest, LooksUpByMode) {
    struct Case {
        Mode mode;
        std::optional<std::string> id;
        std::string text;
    };
    const Case cases[] = {
        {Mode::Production, "a", "remote a"},    // remote shadows local
        {Mode::Production, "b", "local b"},
        {Mode::Production, "c", "{missing:c}"}, // development texts are not production texts
        {Mode::Production, std::nullopt, ""},
        {Mode::Dev, "a", "remote a"},           // dynamic with a production text
        {Mode::Dev, "b", "dev b"},              // not dynamic: production is never read
        {Mode::Dev, "c", "dev c"},              // dynamic without a production text
        {Mode::Dev, "d", "{missing:d}"},
        {Mode::Dev, std::nullopt, ""},
        {Mode::Preview, "a", "{:a}"},
        {Mode::Preview, "nothing", "{:nothing}"},
        {Mode::Preview, std::nullopt, "{:}"},
    };
    // One manager serves every row, so a change of mode has to take effect on the next lookup
    // without loading anything again.
    auto manager = FilledManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.mode) + " " + c.id.value_or("(none)"));
        manager->SetMode(c.mode);
        EXPECT_EQ(manager->GetLockit(c.id), c.text);
    }
}

TEST_F(LockitManagerTest, AWrongModeFailsAndEveryModeChangeRaisesReloadOnce) {
    auto manager = FilledManager();
    int reloads = 0;
    manager->reload.Add([&] { ++reloads; });
    // The manager is already in Dev here, and setting the same mode still raises reload.
    manager->SetMode(Mode::Dev);
    EXPECT_EQ(reloads, 1); // the same mode again
    manager->SetMode(Mode::Preview);
    EXPECT_EQ(reloads, 2);

    // The value 7 lies outside the enum. SetMode accepts it and raises reload; the failure comes
    // only at the lookup, which names the number.
    manager->SetMode(static_cast<Mode>(7));
    EXPECT_EQ(reloads, 3);
    try {
        manager->GetLockit("a");
        ADD_FAILURE() << "no failure";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Wrong mode: 7");
    }
}

TEST_F(LockitManagerTest, DevTextsLoadOnlyInDevMode) {
    for (Mode mode : {Mode::Production, Mode::Dev, Mode::Preview}) {
        auto dev = Source({{"x", "dev x"}});
        auto manager = LockitManager::Create(mode, std::make_shared<FixedLanguage>("en"), Source({{"x", "local x"}}),
                                             nullptr, dev);
        Finished(manager->Initialize());
        EXPECT_EQ(manager->localLockits().size(), 1u);
        // The other two modes leave the development map empty because the source is not asked at
        // all, as the next check shows, not because its answer is dropped.
        EXPECT_EQ(manager->devLockits().size(), mode == Mode::Dev ? 1u : 0u);
        EXPECT_EQ(dev->asked.size(), mode == Mode::Dev ? 1u : 0u);
    }
}

TEST_F(LockitManagerTest, AFailedLoadKeepsTheMapAndAbsentSourcesGiveEmptyMaps) {
    // Kept as a FakeSource of its own so that its answer can be changed between two loads of the
    // same manager.
    auto remote = std::make_shared<FakeSource>("en", LockitMap{{"a", "first"}});
    auto language = std::make_shared<FixedLanguage>("en");
    auto manager = LockitManager::Create(Mode::Production, language, nullptr, remote, nullptr);

    Finished(manager->Initialize());
    EXPECT_TRUE(manager->localLockits().empty());
    EXPECT_EQ(language->reads, 0); // an absent source asks nothing

    Finished(manager->LoadRemote());
    EXPECT_EQ(manager->GetLockit("a"), "first");

    remote->answers["en"] = LockitData(LockitDataStatus::Error, std::nullopt);
    // The call itself returns normally. The Error status becomes an exception inside the task and
    // surfaces at Result, and the map of the earlier load must still be in place afterwards.
    auto failed = manager->LoadRemote();
    try {
        failed.Result();
        ADD_FAILURE() << "no failure";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Error during loading lockit");
    }
    EXPECT_EQ(manager->GetLockit("a"), "first");

    remote->throws = true; // a source's own failure arrives unchanged
    EXPECT_THROW(manager->LoadRemote().Result(), std::runtime_error);
    EXPECT_EQ(manager->GetLockit("a"), "first");
}

TEST_F(LockitManagerTest, TheLoadedMapArrivesWhenTheSourceAnswers) {
    auto local = Source({{"a", "A"}});
    // While pending is set the source holds back its answer until Complete is called, which keeps
    // Initialize open.
    local->pending = true;
    auto manager = LockitManager::Create(Mode::Production, std::make_shared<FixedLanguage>("en"), local, nullptr, nullptr);
    auto init = manager->Initialize();
    EXPECT_FALSE(init.IsCompleted());
    // A lookup during loading neither waits nor fails; it answers from the map as it stands, which
    // is still empty.
    EXPECT_EQ(manager->GetLockit("a"), "{missing:a}");
    local->Complete();
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(manager->GetLockit("a"), "A");
}

TEST_F(LockitManagerTest, AMissingLanguageFallsBackToEnglishOnceAndStoresIt) {
    struct Case {
        const char* name;
        bool englishExists;
        std::vector<std::string> asked;
        std::size_t texts;
    };
    // Both rows ask for "pt" and then once for "en". When English is missing too there is no third
    // request, and Initialize still succeeds with an empty map.
    for (const auto& c : {Case{"english exists", true, {"pt", "en"}, 1}, Case{"english missing too", false, {"pt", "en"}, 0}}) {
        SCOPED_TRACE(c.name);
        auto wrapper = std::make_shared<FakeUnityWrapper>();
        wrapper->prefs[LanguageSource::CurrentLanguageKey] = "pt";
        auto local = c.englishExists ? Source({{"a", "A"}}) : std::make_shared<FakeSource>();
        auto manager = LockitManager::Create(
            Mode::Production, std::make_shared<LanguageSource>(wrapper, LanguageSource::CurrentLanguageKey), local, nullptr, nullptr);
        EXPECT_EQ(manager->Language(), "pt");
        Finished(manager->Initialize());
        EXPECT_EQ(local->asked, c.asked);
        EXPECT_EQ(manager->localLockits().size(), c.texts);
        // The fallback replaces the stored choice even when English has no texts either, so the
        // next start asks for "en" first.
        EXPECT_EQ(manager->Language(), "en");
        EXPECT_EQ(wrapper->prefs[LanguageSource::CurrentLanguageKey], "en");
        // The one save belongs to the fallback; reading the language above wrote nothing.
        EXPECT_EQ(wrapper->saves, 1);
    }
}

TEST_F(LockitManagerTest, TheLastManagerMadeIsTheInstance) {
    auto language = std::make_shared<FixedLanguage>("en");
    auto first = LockitManager::Create(Mode::Production, language, nullptr, nullptr, nullptr);
    EXPECT_EQ(LockitManager::Instance(), first);
    // Create replaces the shared instance even while an earlier manager is still in use, so code
    // that asks for the instance later gets the newer one.
    auto second = LockitManager::Create(Mode::Production, language, nullptr, nullptr, nullptr);
    EXPECT_EQ(LockitManager::Instance(), second);
    LockitManager::ClearInstance();
    EXPECT_EQ(LockitManager::Instance(), nullptr); // playing: none is made
    // The three sources may be null, as above, but the language source may not.
    EXPECT_THROW(LockitManager::Create(Mode::Production, nullptr, nullptr, nullptr, nullptr), Engine::ArgumentNullException);
}

TEST_F(LockitManagerTest, OutsidePlayTheInstanceIsADevelopmentManagerFromThePackedSettings) {
    Engine::Testing::TemporaryFolder assets;
    // The settings name Production and a local path, yet outside play the manager comes up in Dev
    // and its local map stays empty.
    assets.Write("Lockits/settings.json", R"({"mode":"Production","localLockitsPath":"Lockits/{lang}","devLockits":["Lockits/dev"]})");
    assets.Write("Lockits/en.json", R"({"a":"local a"})");
    assets.Write("Lockits/dev.json", R"({"a":"dev a"})");
    Engine::Resources::SetRoot(assets.path());
    // The root and the playing state have to be set before the first call of Instance, because
    // that call builds the manager and later calls return the same one.
    Engine::Application::SetIsPlaying(false);

    auto manager = LockitManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(LockitManager::Instance(), manager);
    EXPECT_EQ(manager->Mode(), Mode::Dev);
    EXPECT_EQ(manager->GetLockit("a"), "dev a"); // packed files load at once
    EXPECT_TRUE(manager->localLockits().empty());
}

TEST_F(LockitManagerTest, LanguageCodesOfTheSystemLanguage) {
    using L = Engine::SystemLanguage;
    // Chinese without a script, Unknown and the value 99, which is outside the enum, all end at
    // "en".
    const std::pair<L, const char*> cases[] = {
        {L::Afrikaans, "af"}, {L::Belarusian, "by"}, {L::Chinese, "en"},  {L::English, "en"},
        {L::German, "de"},    {L::Hebrew, "iw"},     {L::Indonesian, "in"}, {L::Portuguese, "pt"},
        {L::SerboCroatian, "sh"}, {L::Vietnamese, "vi"}, {L::ChineseSimplified, "zh-s"},
        {L::ChineseTraditional, "zh-t"}, {L::Unknown, "en"}, {static_cast<L>(99), "en"},
    };
    auto wrapper = std::make_shared<FakeUnityWrapper>();
    for (const auto& [system, code] : cases) {
        SCOPED_TRACE(code);
        wrapper->systemLanguage = system;
        // Every row shares one wrapper and one key, so this also shows that reading a language
        // does not store it: a stored "af" from the first row would win over "by" in the second.
        EXPECT_EQ(LanguageSource(wrapper, "CurrentLanguage").Language(), code);
    }
}

TEST_F(LockitManagerTest, TheStoredLanguageWinsAndEveryChoiceIsSaved) {
    auto wrapper = std::make_shared<FakeUnityWrapper>();
    wrapper->systemLanguage = Engine::SystemLanguage::French;
    wrapper->prefs["lang"] = "";
    EXPECT_EQ(LanguageSource(wrapper, "lang").Language(), "fr"); // an empty choice is no choice
    wrapper->prefs["lang"] = "de";
    LanguageSource source(wrapper, "lang");
    EXPECT_EQ(source.Language(), "de");

    source.SetLanguage("it");
    EXPECT_EQ(source.Language(), "it");
    // Clearing the choice stores the code of the system language, "fr", and not an empty
    // preference.
    source.SetLanguage(std::nullopt);
    EXPECT_EQ(source.Language(), "fr");
    EXPECT_EQ(wrapper->prefs["lang"], "fr");
    // One save for "it" and one for the cleared choice; constructing a source and reading from it
    // add none.
    EXPECT_EQ(wrapper->saves, 2);
}

} // namespace
} // namespace ZEV::LockitManager::Testing

/*
 * Checks which texts LockitSystem serves, local, remote or dev, and when it downloads. Settings
 * and text files have to be written before the system is constructed, because the constructor
 * already reads the settings. Start then sets up the context with an optional manifest, and Load
 * passes a hash that leads to a download unless the manifest holds the same one. The manager is a
 * shared instance, so it is cleared between tests and before a change of settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/context/LockitSystem.h"
#include "game/tests/content/ContentSystemFixture.h"

using namespace Tarsk::Systems;
using ZEV::LockitManager::LockitManager;

namespace {

class LockitSystemTest : public ContentTest::ContentSystemFixture {
protected:
    void SetUp() override {
        ContentSystemFixture::SetUp();
        Settings("Production");
        assets.Write("Lockits/Local/en.json", R"({"RARE":"Rare","HUNT":"Hunt"})");
        assets.Write("Lockits/Dev/texts.json", R"({"HUNT":"dev: Hunt"})");
        Serve("lockits/en.json", R"({"RARE":"Remote rare"})");
    }
    void TearDown() override {
        // Without this the next test would meet a manager that still has this test's mode and
        // texts.
        LockitManager::ClearInstance();
        ContentSystemFixture::TearDown();
    }
    // The paths leave out the extension: with the language en the local path becomes
    // Lockits/Local/en, which is the en.json written in SetUp. Without withUrl the remote key is
    // absent altogether, not merely blank.
    void Settings(const std::string& mode, bool withUrl = true) {
        assets.Write(
            "Lockits/settings.json",
            R"({"mode":")" + mode + R"(","localLockitsPath":"Lockits/Local/{lang}",)" +
                (withUrl ? R"("remoteLockitsUrl":"{baseUrl}lockits/{lang}.json?hash={hash}",)" : "") +
                R"("devLockits":["Lockits/Dev/texts"]})");
    }
    // The context with the content system and the lockit system after it, set up.
    std::shared_ptr<LockitSystem> Start(const std::optional<std::string>& manifest) {
        lockits = std::make_shared<LockitSystem>();
        Make(manifest, [this](Tarsk::Testing::TestContext& c) { c.Add<ILockitSystem>(lockits); });
        auto init = context->Init();
        EXPECT_TRUE(Finish(init));
        EXPECT_TRUE(init.IsCompletedSuccessfully()) << FailureOf(init);
        return lockits;
    }
    Engine::Task<> Load(const std::string& hash) {
        auto load = lockits->Load(Base(), hash);
        // Finish is true for a failed task too, so the outcome is left to the caller; the failed
        // download test depends on that.
        EXPECT_TRUE(Finish(load));
        return load;
    }

    std::shared_ptr<LockitSystem> lockits;
};

TEST_F(LockitSystemTest, EqualHashesDownloadNothingButSetTheAddress) {
    Start(R"({"lockitHash":"h1"})");
    EXPECT_TRUE(Load("h1").IsCompletedSuccessfully());
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(lockits->GetLockit("RARE"), "Rare");

    // Load made no request, so a manual remote load is what shows that the address and hash were
    // stored.
    auto remote = lockits->Manager()->LoadRemote();
    ASSERT_TRUE(Finish(remote));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/files/lockits/en.json?hash=h1"}));
}

TEST_F(LockitSystemTest, DifferentHashesDownloadOnceAndTheRemoteTextsWin) {
    Start(R"({"lockitHash":"h1"})");
    // The slash in the hash checks the escaping: h/1 has to arrive as h%2F1 in the query.
    auto load = Load("h/1");
    EXPECT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/files/lockits/en.json?hash=h%2F1"}));
    EXPECT_EQ(lockits->Language(), "en");
    EXPECT_EQ(lockits->GetLockit("RARE"), "Remote rare");
    // HUNT is missing from the remote file, so its local text must survive the merge that replaced
    // RARE.
    EXPECT_EQ(lockits->ProcessText("{:HUNT}!"), "Hunt!");
}

TEST_F(LockitSystemTest, WithoutAManifestAnyHashDownloads) {
    Start(std::nullopt);
    EXPECT_TRUE(Load("x").IsCompletedSuccessfully());
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(LockitSystemTest, AFailedDownloadFailsTheLoad) {
    Start(R"({"lockitHash":"h1"})");
    Statuses(R"({"/files/lockits/en.json":500})");
    EXPECT_EQ(FailureOf(Load("h2")), "Error during loading lockit");
}

TEST_F(LockitSystemTest, SettingsWithoutTheAddressTemplateFailTheCreation) {
    Settings("Production", false);
    EXPECT_THROW(LockitSystem(), Engine::KeyNotFoundException);
}

TEST_F(LockitSystemTest, OnlyDevModeRegistersTheRarityNamesOnEachContentLoad) {
    Start(std::nullopt);
    ASSERT_TRUE(Finish(system->LoadLocal("")));
    // Read as Dev would: nothing was registered in Production.
    lockits->Manager()->SetMode(ZEV::LockitManager::LockitManagerMode::Dev);
    EXPECT_EQ(lockits->GetLockit("RARE"), "{missing:RARE}");
    // The Dev half needs a new manager, context and content system, as those of the first half are
    // already set up for Production.
    LockitManager::ClearInstance();

    Settings("Dev");
    context = std::make_shared<Tarsk::Testing::TestContext>();
    system = std::make_shared<ContentSystem>();
    Start(std::nullopt);
    // The local en.json has RARE, but Dev reads the dev file, which holds just HUNT. RARE appears
    // once a content load registers it, and a second load must not disturb it.
    EXPECT_EQ(lockits->GetLockit("RARE"), "{missing:RARE}");
    EXPECT_EQ(lockits->GetLockit("HUNT"), "dev: Hunt");
    ASSERT_TRUE(Finish(system->LoadLocal("")));
    EXPECT_EQ(lockits->GetLockit("RARE"), "Rare");
    ASSERT_TRUE(Finish(system->LoadLocal("")));
    EXPECT_EQ(lockits->GetLockit("RARE"), "Rare");
}

} // namespace

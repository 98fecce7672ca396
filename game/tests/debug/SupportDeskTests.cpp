/*
 * Checks the customer support integration against a recording SDK double. Nothing reaches the SDK
 * until a player has loaded; the first load installs it and freezes the issue fields, and feedback
 * then logs the user in and opens a conversation. The tests compare the recorded calls and the
 * collected log lines. A mock-up desk runs in the same context and raises its finished event
 * without the SDK.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/log/LogManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/SupportDesk.h"
#include "game/context/ILockitSystem.h"
#include "game/context/PlayerLoadedSignal.h"
#include "game/debug/SupportDeskSystem.h"
#include "game/tests/player/PlayerTestSupport.h"

using namespace Engine;
using Tarsk::Systems::EditorSupportDesk;
using Tarsk::Systems::ICustomerSupport;
using Tarsk::Systems::PlayerLoadedSignal;
using Tarsk::Systems::SupportDeskEventSource;
using Tarsk::Systems::SupportDeskSettings;
using Tarsk::Systems::SupportDeskSystem;

namespace {

// Fixes the language to "de", which is expected again in the issue fields, and returns ids and
// texts unchanged, with empty text for a missing one.
class FixedLockit : public Tarsk::Systems::ILockitSystem {
public:
    std::string Language() const override { return "de"; }
    std::string GetLockit(const std::optional<std::string>& id) const override { return id.value_or(""); }
    std::string ProcessText(const std::optional<std::string>& text) const override { return text.value_or(""); }
    Task<> Load(std::string, std::string) override { return {}; }
};

class SupportDeskTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetDeviceModel("Pixel Test");
        Application::SetVersion("1.2.3");
        Application::SetPlatform(RuntimePlatform::Android);
        // Collects lines of every level with the logger's name in front, so that a test can search
        // all output for text that must not be there.
        LogManager::AddAppender([this](const Logger& logger, LogLevel, const std::string& message) {
            lines.push_back(logger.name() + ": " + message);
        });
        // The object's name matters: the install options pass it on as the callback receiver.
        receiver = SceneObject::Create("SupportDeskReceiver")->AddComponent<SupportDeskEventSource>();
    }
    void TearDown() override {
        LogManager::Reset();
        EngineTest::TearDown();
    }

    // Starts a context around either kind of desk. The player system must use the signal owned by
    // this context, because a load is announced through it and the desk listens there. The desk is
    // captured by value, so the callback keeps it alive after this function returns.
    template <class Desk> std::shared_ptr<Desk> Started(std::shared_ptr<Desk> desk) {
        context->addSignals = [](Tarsk::Testing::TestContext& c) { c.Signals().Add<PlayerLoadedSignal>(); };
        context->addSystems = [this, desk](Tarsk::Testing::TestContext& c) {
            players = std::make_shared<Tarsk::Systems::PlayerSystem>(nullptr, nullptr, nullptr,
                                                                       c.Signals().Get<PlayerLoadedSignal>());
            c.Add<Tarsk::Systems::IPlayerSystem>(players);
            c.Add<Tarsk::Systems::ILockitSystem>(std::make_shared<FixedLockit>());
            c.Add<ICustomerSupport>(desk);
        };
        context->Create(nullptr);
        context->Init().Result();
        context->Resume();
        return desk;
    }
    // The three settings become the first three install arguments in this order, followed by the
    // options.
    std::shared_ptr<SupportDeskSystem> Desk() {
        return Started(std::make_shared<SupportDeskSystem>(
            receiver, "CZ", SupportDeskSettings{"test-api-key", "desk.example.invalid", "tester_platform_test"}));
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const SdkCall& call : SupportDesk::calls()) out.push_back(call.method);
        return out;
    }

    Ref<SupportDeskEventSource> receiver;
    std::shared_ptr<Tarsk::Testing::TestContext> context = std::make_shared<Tarsk::Testing::TestContext>();
    std::shared_ptr<Tarsk::Systems::PlayerSystem> players;
    std::vector<std::string> lines;
};

// Compared as dumped text, so the order of the keys counts as well as their values. A new option
// must be added at the same position here as in the code.
Json ExpectedInstallOptions() {
    Json o = Json::object();
    o["callbackReceiver"] = "SupportDeskReceiver";
    o["enableInAppNotification"] = "no";
    o["enableDefaultFallbackLanguage"] = "yes";
    o["disableEntryExitAnimations"] = "no";
    o["enableInboxPolling"] = "no";
    o["enableLogging"] = "yes";
    o["enableAutomaticThemeSwitching"] = "yes";
    o["disableErrorReporting"] = "no";
    o["screenOrientation"] = -1;
    o["supportedFileFormats"] = Json::array({"token"});
    return o;
}

// The name is a parameter because the fields keep the one from the first load, even after the
// player is renamed.
Json ExpectedApiOptions(const std::string& name) {
    Json o = Json::object();
    o["enableContactUs"] = "always";
    o["gotoConversationAfterContactUs"] = "no";
    o["requireEmail"] = "no";
    o["hideNameAndEmail"] = "no";
    o["enableFullPrivacy"] = "yes";
    o["showSearchOnNewConversation"] = "no";
    o["showConversationResolutionQuestion"] = "yes";
    o["enableTypingIndicator"] = "yes";
    o["showConversationInfoScreen"] = "yes";
    Json fields = Json::object();
    // Each field becomes an array of a type code and a value. Numbers are passed as text too, as
    // in "42" and "7".
    const std::pair<const char*, std::pair<const char*, std::string>> rows[] = {
        {"app_name", {"sl", "Morvane Tarsk"}}, {"player_id", {"n", "42"}},
        {"player_name", {"sl", name}},         {"device_name", {"sl", "Pixel Test"}},
        {"app_version_number", {"sl", "1.2.3"}}, {"game_language", {"sl", "de"}},
        {"clan_name", {"sl", "NOT IMPLEMENTED"}}, {"game_player_id", {"n", "42"}},
        {"player_level", {"n", "7"}},          {"country", {"sl", "CZ"}},
        {"platform", {"sl", "Android"}},       {"vip_status", {"sl", "NOT IMPLEMENTED"}},
    };
    for (const auto& [key, value] : rows) fields[key] = Json::array({value.first, value.second});
    o["customIssueFields"] = fields;
    return o;
}

TEST_F(SupportDeskTest, NothingHappensBeforeTheFirstPlayerLoad) {
    auto desk = Desk();
    EXPECT_TRUE(SupportDesk::calls().empty());
    // There is no configuration before the first load, so submitting feedback throws before it
    // makes an SDK call.
    EXPECT_FALSE(desk->Config());
    EXPECT_THROW(desk->SubmitFeedback(), InvalidOperationException);
    EXPECT_TRUE(SupportDesk::calls().empty());
}

TEST_F(SupportDeskTest, TheFirstPlayerLoadInstallsTheSdkOnce) {
    auto desk = Desk();
    players->Load(PlayerTest::LoadedPlayer());
    // The order is part of the check: installation comes first, then the delegates, then the
    // request for the unread count.
    ASSERT_EQ(Methods(), (std::vector<std::string>{"Install", "RegisterDelegates", "RequestUnreadMessagesCount"}));
    const Json& install = SupportDesk::calls()[0].arguments;
    EXPECT_EQ(install[0], "test-api-key");
    EXPECT_EQ(install[1], "desk.example.invalid");
    EXPECT_EQ(install[2], "tester_platform_test");
    EXPECT_EQ(install[3].dump(), ExpectedInstallOptions().dump()); // keys in order
    EXPECT_EQ(desk->Config()->ApiConfig().dump(), ExpectedApiOptions("Rowan").dump());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SupportDeskConfig: USING APP NAME:Morvane Tarsk"), lines.end());
    // Neither the API key nor the player's name may turn up in a log line, whatever its level or
    // logger.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("test-api-key"), std::string::npos) << line;
        EXPECT_EQ(line.find("Rowan"), std::string::npos) << line;
    }

    // Loading again leaves the three recorded calls as they were: no second installation and no
    // new request.
    players->Load(PlayerTest::LoadedPlayer());
    EXPECT_EQ(SupportDesk::calls().size(), 3u);
}

TEST_F(SupportDeskTest, FeedbackLogsInTheCurrentPlayerAndASessionEndLogsOut) {
    auto desk = Desk();
    int finished = 0;
    desk->OnFinished().Add([&] { ++finished; });
    auto player = PlayerTest::LoadedPlayer();
    players->Load(player);
    player->ChangeName("Wren"); // the issue fields keep the name of the first load; the user is made anew

    desk->SubmitFeedback();
    // Three calls come from the installation, and the feedback adds a login and the conversation.
    ASSERT_EQ(SupportDesk::calls().size(), 5u);
    // The login carries the current name, while the conversation options below still hold the old
    // one.
    EXPECT_EQ(SupportDesk::calls()[3], (SdkCall{"Login", Json::array({"42", "", "Wren"})}));
    EXPECT_EQ(SupportDesk::calls()[4].method, "ShowConversation");
    EXPECT_EQ(SupportDesk::calls()[4].arguments.dump(), Json::array({ExpectedApiOptions("Rowan")}).dump());

    // The end of a session logs the user out and raises the finished event once; the beginning of
    // one does not raise it.
    SupportDesk::SimulateConversationEnded();
    EXPECT_EQ(SupportDesk::calls().back().method, "Logout");
    EXPECT_EQ(finished, 1);
    SupportDesk::SimulateConversationBegan();
    EXPECT_EQ(finished, 1);
}

TEST_F(SupportDeskTest, TheMockUpLogsAtEveryLoadAndFinishesTwoSecondsAfterFeedback) {
    auto desk = Started(std::make_shared<EditorSupportDesk>());
    int finished = 0;
    desk->OnFinished().Add([&] { ++finished; });
    players->Load(PlayerTest::LoadedPlayer());
    // Unlike the real desk, the mock-up reacts to each load, so two loads give two log lines.
    players->Load(PlayerTest::LoadedPlayer());
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "EditorSupportDesk: Mockup Customer service initialized after player load"),
              2);
    desk->SubmitFeedback();
    // Nineteen frames of 0.1 s are 1.9 s, still too early; the twentieth reaches the two seconds.
    Frames(19, 0.1f);
    EXPECT_EQ(finished, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(SupportDesk::calls().empty());
}

} // namespace

/*
 * Calls the engine's SDK classes and checks the calls they record, the callbacks they send and the
 * frame or thread on which those arrive. Recorded calls are compared by name and arguments in the
 * order they were made, and the Simulate functions trigger the callbacks by hand. The last test
 * lets a child process die of an uncaught exception and reads what it printed.
 */
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/CrashReporting.h"
#include "engine/sdk/DebugConsole.h"
#include "engine/sdk/FrameRateMonitor.h"
#include "engine/sdk/MobileAppSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/SupportDesk.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class SdkTest : public Testing::EngineTest {};

class SupportEvents : public Behaviour {
public:
    int began = 0, ended = 0;
    void ConversationBegan() { ++began; }
    void ConversationEnded() { ++ended; }
    ENGINE_DECLARE_FIELDS(SupportEvents)
};
// Registers the methods under string names, since the support desk finds its receiver and the
// callback by name and not by type.
void SupportEvents::DeclareFields(FieldList<SupportEvents>& f) {
    f.Inherit<Behaviour>();
    f.Method("ConversationBegan", &SupportEvents::ConversationBegan)
        .Method("ConversationEnded", &SupportEvents::ConversationEnded);
}

TEST_F(SdkTest, TheSupportDeskRecordsItsCallsAndCallsBackTheNamedObject) {
    auto events = SceneObject::Create("SupportDeskEventSource")->AddComponent<SupportEvents>();
    // The receiver is given as the name of a scene object and must match the name used above.
    Json install = Json::object(
        {{SupportDesk::kCallbackReceiverKey, "SupportDeskEventSource"}, {"enableLogging", "yes"}});
    Json api =
        Json::object({{"enableContactUs", "always"}, {SupportDesk::kCustomIssueFieldsKey, Json::object()}});
    SupportDesk::Install("key", "desk.example.com", "app_platform_1", install);
    SupportDesk::RegisterDelegates();
    SupportDesk::RequestUnreadMessagesCount();
    SupportDesk::Login({"42", "", "Hunter"});
    SupportDesk::ShowConversation(api);
    SupportDesk::Logout();
    // Arguments are kept as JSON arrays: calls without arguments have an empty one, and the
    // login's user is spread into its three strings.
    const std::vector<SdkCall> expected = {
        {"Install", Json::array({"key", "desk.example.com", "app_platform_1", install})},
        {"RegisterDelegates", Json::array()},
        {"RequestUnreadMessagesCount", Json::array()},
        {"Login", Json::array({"42", "", "Hunter"})},
        {"ShowConversation", Json::array({api})},
        {"Logout", Json::array()},
    };
    EXPECT_EQ(SupportDesk::calls(), expected);

    SupportDesk::SimulateConversationBegan();
    SupportDesk::SimulateConversationEnded();
    EXPECT_EQ(events->began, 1);
    EXPECT_EQ(events->ended, 1);
    EXPECT_TRUE(log.Messages(LogType::Warning).empty());

    // Installing again replaces the receiver with a name that no object has. The callback then
    // ends in one warning, and the earlier receiver is not called, so its count stays at 1.
    SupportDesk::Install("key", "d", "a", Json::object({{SupportDesk::kCallbackReceiverKey, "Nobody"}}));
    SupportDesk::SimulateConversationEnded();
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_EQ(events->ended, 1);
}

// Not a behaviour: the table of methods is enough for the console to call it by name.
struct CheatSystem {
    int xp = 0;
    void AddXP(int amount) { xp += amount; }
    ENGINE_DECLARE_FIELDS(CheatSystem)
};
void CheatSystem::DeclareFields(FieldList<CheatSystem>& f) {
    f.Method("AddXP", &CheatSystem::AddXP);
}

TEST_F(SdkTest, TheConsoleRunsInstanceAndStaticCommandsByName) {
    auto console = SceneObject::Create("console")->AddComponent<DebugConsole>();
    auto cheats = std::make_shared<CheatSystem>();
    console->AddInstanceCommand("add_xp", "adds xp", "AddXP", cheats);
    // This command and the next cannot run, but both still take a place in the list, which is why
    // the static command is at index 3 below.
    console->AddInstanceCommand("missing", "", "NoSuchMethod", cheats);
    // The type is spelled out because it cannot be deduced from a null pointer.
    console->AddInstanceCommand<CheatSystem>("orphan", "", "AddXP", nullptr);
    std::string received;
    DebugConsole::RegisterStaticMethod("Cheats", "Say", [&](std::span<const std::any> args) {
        received = std::any_cast<std::string>(args[0]);
        return std::any();
    });
    console->AddStaticCommand("say", "says", "Say", "Cheats", {{"hi", "bye"}});

    // Held as an int, the parameter type of AddXP.
    const std::any xp[] = {25};
    EXPECT_TRUE(console->Execute("add_xp", xp));
    EXPECT_EQ(cheats->xp, 25);
    // The handler casts to std::string, and any_cast needs the exact type; a bare literal would be
    // held as const char* and make the cast throw.
    const std::any words[] = {std::string("hi")};
    EXPECT_TRUE(console->Execute("say", words));
    EXPECT_EQ(received, "hi");
    EXPECT_EQ(console->commands()[3].parameterValueLists,
              (std::vector<std::vector<std::string>>{{"hi", "bye"}}));
    EXPECT_TRUE(console->commands()[3].isStatic);

    EXPECT_FALSE(console->Execute("missing"));
    EXPECT_FALSE(console->Execute("orphan", xp));
    // One warning for each of the two failing commands; the two that worked added none.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 2u);
    console->HideLogWindow();
    EXPECT_FALSE(console->logWindowShown());

    auto monitor = SceneObject::Create("fps")->AddComponent<FrameRateMonitor>();
    monitor->Hide();
    EXPECT_FALSE(monitor->isShown());
    monitor->Show();
    EXPECT_TRUE(monitor->isShown());
}

// Puts a different prefix on each callback, so the list shows both which one ran and with what
// text.
class Conversions : public Behaviour, public IConversionDataReceiver {
public:
    std::vector<std::string> seen;
    void onConversionDataSuccess(const std::string& d) override { seen.push_back("success " + d); }
    void onConversionDataFail(const std::string& e) override { seen.push_back("fail " + e); }
    void onAppOpenAttribution(const std::string& d) override { seen.push_back("open " + d); }
    void onAppOpenAttributionFailure(const std::string& e) override { seen.push_back("open fail " + e); }
    ENGINE_DERIVED_FIELDS(Conversions, Behaviour)
};

TEST_F(SdkTest, AttributionRecordsEventsInOrderAndSimulatesCallbacks) {
    auto receiver = SceneObject::Create("UserAcquisitionService")->AddComponent<Conversions>();
    Attribution::Initialize("dev", "", receiver);
    Attribution::SetCustomerUserId("42");
    Attribution::Start();
    Attribution::SendEvent("af_login", {});
    Attribution::SendEvent("af_purchase", {{"af_content_id", "rifle"}, {"af_price", "4.99"}});
    // Initialize, the user id, Start and two events make five, so the events are at indices 3 and
    // 4.
    ASSERT_EQ(Attribution::calls().size(), 5u);
    EXPECT_EQ(Attribution::calls()[3], (SdkCall{"SendEvent", Json::array({"af_login", Json::object()})}));
    EXPECT_EQ(Attribution::calls()[4].arguments[1].dump(), R"({"af_content_id":"rifle","af_price":"4.99"})");

    Attribution::SimulateConversionDataSuccess("a");
    Attribution::SimulateConversionDataFail("b");
    Attribution::SimulateAppOpenAttribution("c");
    Attribution::SimulateAppOpenAttributionFailure("d");
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"success a", "fail b", "open c", "open fail d"}));
}

TEST_F(SdkTest, TheMobileAppAnswersOnItsOwnThreadAndTheSocialSdkNextFrame) {
    std::promise<std::pair<std::thread::id, DependencyStatus>> answer;
    // The callback runs on another thread, so its answer crosses over in a promise, and get()
    // below blocks until it is set.
    MobileAppSdk::CheckDependencies([&](DependencyStatus status) {
        answer.set_value({std::this_thread::get_id(), status});
    });
    auto [thread, status] = answer.get_future().get();
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(status, DependencyStatus::Available);
    // The future can be ready before the callback has returned on its own thread, so this wait
    // comes before the app is looked at.
    MobileAppSdk::WaitForCallbacks();
    ASSERT_NE(MobileAppSdk::defaultApp(), nullptr);

    int completions = 0;
    SocialSdk::Init([&] { ++completions; });
    // The completion is not called from within Init; it arrives with the next frame.
    EXPECT_FALSE(SocialSdk::IsInitialized());
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    SocialSdk::ActivateApp();
    EXPECT_EQ(SocialSdk::calls().size(), 2u);
}

// Runs in the dying child process when it aborts: writes the number of crash reports to stderr,
// where the death test looks for it, and then lets the process die.
void PrintReportsAndDie(int) {
    char line[64];
    int n = std::snprintf(line, sizeof line, "crash reports: %zu\n", CrashReporting::reports().size());
    // The text has at most 36 characters, so it fits the buffer. The negation uses up the result
    // of write, which compilers may warn about when it is ignored.
    if (n > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(n));
    // With this handler still set, the raise would run it again instead of ending the process.
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

TEST(UncaughtFailureDeathTest, TheDefaultHandlerLogsReportsAndAborts) {
    // The child starts the test program afresh instead of going on from a fork, which matters once
    // other threads have been started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The whole block runs in the child, so the changed sink and signal handler do not reach other
    // tests. The pattern wants the logged exception first and a count of 1 after it, so the report
    // must exist before the abort.
    EXPECT_DEATH(
        {
            Debug::SetSink(nullptr);
            CrashReporting::SetUser({"42", "", ""});
            std::signal(SIGABRT, PrintReportsAndDie);
            Application::RaiseUncaughtException(
                std::make_exception_ptr(InvalidOperationException("This is a test crash, ignore.")));
        },
        "Exception: This is a test crash, ignore.(.|\n)*crash reports: 1");
}

} // namespace

// The user-acquisition wrapper over the engine's recording SDK stand-ins, with its settings asset
// written to a temporary assets root.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/MobileAppSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/testing/EngineTest.h"
#include "quality/acquisition/AppsFlyerBehaviour.h"
#include "quality/acquisition/Logger.h"
#include "quality/acquisition/Tracking.h"
#include "quality/acquisition/UserAcquisitionEvents.h"
#include "quality/acquisition/UserAcquisitionService.h"

namespace {

using namespace ZEV::UserAcquisition;
using Engine::Json;
using Engine::LogType;

// Log text is compared literally, so the markup, the arrow (U+2192) and the trailing space all
// have to match.
const std::string kTag = "[<color=#ffc640><b>User Acquisition</b></color>] \u2192 ";

// The service, the event queue and the active logger are static and outlive a single test, so the
// fixture resets them both before and after each one.
class UserAcquisitionTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One folder per process: other checkouts may run the same tests at the same time.
        root = std::filesystem::temp_directory_path() /
               ("ua-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "settings");
        // The file is written before the resource root points at the folder, with the Firebase
        // auto start off; a test that wants it on rewrites the file before it calls Initialize.
        WriteSettings(false);
        Engine::Resources::SetRoot(root);
        Reset();
    }
    void TearDown() override {
        // A dependency answer still on its way to the main thread lands in this test.
        Engine::MobileAppSdk::WaitForCallbacks();
        // The step delivers a pending answer while this test's state and settings folder still
        // exist. Resetting or deleting first would let it land in a cleared service or in the next
        // test.
        Engine::Application::Step(0.01f);
        Reset();
        Engine::Resources::SetRoot({});
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }
    // Installs a fresh default logger too, so messages carry the tag that Logged expects.
    static void Reset() {
        UserAcquisitionService::ResetForTests();
        UserAcquisitionEvents::ClearQueueForTests();
        Logger::SetActiveLogger(std::make_shared<Logger::DefaultLogger>());
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the function returns. A second call replaces the earlier content.
    void WriteSettings(bool firebaseAutoStart) {
        std::ofstream(root / "settings/UserAcquisitionSettings.json")
            << R"({"_afDevKey": "dev-key-of-this-build", "_afAppId": "", "_fireAutoStart": )"
            << (firebaseAutoStart ? "true" : "false") << R"(, "_trackingAutoRequest": false})";
    }

    // Copies the matching SDK calls in the order they were made, so an index into the result is
    // the n-th call of that method.
    static std::vector<Engine::SdkCall> Calls(const std::string& method) {
        std::vector<Engine::SdkCall> found;
        for (const auto& call : Engine::Attribution::calls())
            if (call.method == method) found.push_back(call);
        return found;
    }
    // Argument 0 of SendEvent is the event name and argument 1 its parameters.
    static std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const auto& call : Calls("SendEvent"))
            names.push_back(call.arguments[0].get<std::string>());
        return names;
    }
    // Adds the tag itself, so callers pass only the bare message.
    bool Logged(LogType type, const std::string& message) const { return log.Contains(type, kTag + message); }

    std::filesystem::path root;
};

TEST_F(UserAcquisitionTest, EventsReportedBeforeTheStartAreSentInOrderOnceItStarts) {
    UserAcquisitionEvents::ReportCustom("first");
    UserAcquisitionEvents::ReportLogin();
    UserAcquisitionEvents::ReportRegistration("email");
    EXPECT_TRUE(SentNames().empty());
    EXPECT_EQ(UserAcquisitionEvents::QueuedCount(), 3u);
    EXPECT_TRUE(Logged(LogType::Log, "AppsFlyer event [first] has been cached and will be sent later"));

    // No frame is stepped before the checks below: the queue is flushed before Initialize returns.
    UserAcquisitionService::Initialize("1234");
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"first", "af_login", "af_complete_registration"}));
    EXPECT_EQ(Calls("SendEvent")[2].arguments[1], Json({{"af_registration_method", "email"}}));
    EXPECT_EQ(UserAcquisitionEvents::QueuedCount(), 0u);
    const auto messages = log.Messages(LogType::Log);
    ASSERT_FALSE(messages.empty());
    // The flush summary is the last plain log message, so it comes after those of the individual
    // events.
    EXPECT_EQ(messages.back(), kTag + "Flushed 3 cached AppsFlyer events");

    // The attribution SDK was set up with the build's key, the customer id and the callback receiver.
    ASSERT_EQ(Calls("Initialize").size(), 1u);
    // The arguments are the key and the app id from the settings file, the latter empty here, and
    // the name of the callback receiver.
    EXPECT_EQ(Calls("Initialize")[0].arguments,
              Json::array({"dev-key-of-this-build", "", "UserAcquisitionService"}));
    EXPECT_EQ(Calls("SetCustomerUserId")[0].arguments, Json::array({"1234"}));
    EXPECT_TRUE(UserAcquisitionService::AppsFlyerStarted());
    auto runtime = UserAcquisitionService::RuntimeObject();
    // An ASSERT ends the test here, before a null object would be dereferenced below.
    ASSERT_TRUE(runtime);
    EXPECT_TRUE(runtime->GetComponent<AppsFlyerBehaviour>());

    // Once started, an event goes straight to the SDK and leaves the queue at 0.
    UserAcquisitionEvents::ReportCustom("later");
    EXPECT_EQ(SentNames().back(), "later");
    EXPECT_EQ(UserAcquisitionEvents::QueuedCount(), 0u);
    EXPECT_TRUE(Logged(LogType::Log, "AppsFlyer event [later] sent"));
    EXPECT_EQ(Calls("SendEvent").back().arguments[1], Json::object()) << "no parameters";
}

TEST_F(UserAcquisitionTest, AStartWithNothingQueuedSaysSo) {
    UserAcquisitionService::Initialize("1");
    EXPECT_TRUE(log.Contains(LogType::Log, kTag + "No AppsFlyer cached events found"));
    EXPECT_TRUE(Logged(LogType::Log, "Started AppsFlyer"));
    // The Facebook message is looked for after a step, whereas the AppsFlyer messages are already
    // there when Initialize returns.
    Engine::Application::Step(0.01f);
    EXPECT_TRUE(Logged(LogType::Log, "Started Facebook SDK"));
}

// Numbers travel as strings with a decimal point, whatever the locale. With a quantity of 1, price
// and revenue both read 4.99.
TEST_F(UserAcquisitionTest, PurchasesWriteTheirNumbersInTheInvariantCulture) {
    UserAcquisitionService::Initialize("1");
    UserAcquisitionEvents::ReportPurchase("tx-9", "gems_100", "currency", 4.99, "EUR", 1);
    const auto sent = Calls("SendEvent");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().arguments[0], "af_purchase");
    const Json& parameters = sent.back().arguments[1];
    EXPECT_EQ(parameters["af_price"], "4.99");
    EXPECT_EQ(parameters["af_revenue"], "4.99");
    EXPECT_EQ(parameters["af_quantity"], "1");
    EXPECT_EQ(parameters["af_currency"], "EUR");
    EXPECT_EQ(parameters["af_content_id"], "gems_100");
    EXPECT_EQ(parameters["af_content_type"], "currency");
    EXPECT_EQ(parameters["af_receipt_id"], "tx-9");
}

TEST_F(UserAcquisitionTest, TheMobileAppSdkStartsOnlyWhenTheSettingsAskForIt) {
    int started = 0;
    UserAcquisitionService::FirebaseStarted.Add([&] { ++started; });
    UserAcquisitionService::Initialize("1");
    // Waiting and stepping give an answer every chance to arrive, so the count of 0 means that no
    // start was made and not that the check came too early.
    Engine::MobileAppSdk::WaitForCallbacks();
    Engine::Application::Step(0.01f);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(UserAcquisitionService::FirebaseApp());
}

// Runs two rounds with one counter: first a missing dependency through a direct SetupFirebase,
// then an available one through Initialize with the auto start on.
TEST_F(UserAcquisitionTest, TheMobileAppSdkAnswersOnTheMainThread) {
    Engine::MobileAppSdk::SetDependencyStatusForTests(Engine::DependencyStatus::UnavailableMissing);
    int started = 0;
    UserAcquisitionService::FirebaseStarted.Add([&] { ++started; });
    // Called directly, the setup runs even though the settings file has the auto start off.
    UserAcquisitionService::SetupFirebase();
    EXPECT_TRUE(log.Contains(LogType::Log, kTag + "Initializing Firebase..."));
    Engine::MobileAppSdk::WaitForCallbacks();
    EXPECT_EQ(started, 0) << "not before the main thread takes the answer";
    Engine::Application::Step(0.01f);
    // FirebaseStarted also fires when the dependency is unavailable, so a listener has to look at
    // FirebaseApp, which stays null, to tell failure from success.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(UserAcquisitionService::FirebaseApp());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);

    Engine::MobileAppSdk::SetDependencyStatusForTests(Engine::DependencyStatus::Available);
    WriteSettings(true);
    UserAcquisitionService::Initialize("1");
    Engine::MobileAppSdk::WaitForCallbacks();
    Engine::Application::Step(0.01f);
    // The counter still holds the 1 from the failed round, so 2 means one more notification.
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(UserAcquisitionService::FirebaseApp());
    EXPECT_TRUE(Logged(LogType::Log, "Started Firebase"));
}

TEST_F(UserAcquisitionTest, AFailedSocialStartIsOnlyLogged) {
    Engine::SocialSdk::SetInitSucceedsForTests(false);
    UserAcquisitionService::Initialize("1");
    Engine::Application::Step(0.01f);
    EXPECT_TRUE(Logged(LogType::Error, "Failed to Initialize the Facebook SDK"));
    // The attribution SDK counts as started although the social one failed.
    EXPECT_TRUE(UserAcquisitionService::AppsFlyerStarted());
}

TEST_F(UserAcquisitionTest, MissingSettingsAreANullReference) {
    std::filesystem::remove(root / "settings/UserAcquisitionSettings.json");
    try {
        UserAcquisitionService::Initialize("1");
        // Reached only if Initialize does not throw, which would otherwise let the test pass
        // without checking the message.
        FAIL();
    } catch (const Engine::NullReferenceException& e) {
        EXPECT_STREQ(e.what(),
                     "No UserAcquisitionSettings found! A UserAcquisitionSettings.asset should be always "
                     "located under a Resources folder.");
    }
    // The exception leaves Initialize before AppsFlyer is marked as started.
    EXPECT_FALSE(UserAcquisitionService::AppsFlyerStarted());
}

TEST_F(UserAcquisitionTest, ConversionCallbacksOnlyReachTheDebugLog) {
    UserAcquisitionService::Initialize("1");
    Engine::Attribution::SimulateConversionDataSuccess("{\"media\":\"x\"}");
    Engine::Attribution::SimulateAppOpenAttributionFailure("offline");
    const auto debug = Calls("DebugLog");
    // Exactly two entries are required before they are indexed; each holds the callback name and
    // the payload or error text, unchanged.
    ASSERT_EQ(debug.size(), 2u);
    EXPECT_EQ(debug[0].arguments, Json::array({"didReceiveConversionData", "{\"media\":\"x\"}"}));
    EXPECT_EQ(debug[1].arguments, Json::array({"onAppOpenAttributionFailure", "offline"}));
}

TEST_F(UserAcquisitionTest, TheDefaultLoggerTagsAndSortsByLevel) {
    Logger::DefaultLogger logger;
    logger.Log(Logger::Level::Verbose, "v");
    logger.Log(Logger::Level::Warning, "w");
    logger.Log(Logger::Level::Error, "e");
    EXPECT_TRUE(Logged(LogType::Log, "v"));
    EXPECT_TRUE(Logged(LogType::Warning, "w"));
    EXPECT_TRUE(Logged(LogType::Error, "e"));
    try {
        // The cast makes a value that matches no named level; the logger must reject it rather
        // than pick a log type.
        logger.Log(static_cast<Logger::Level>(9), "x");
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        // Only the part naming the parameter is compared, so the rest of the message may change.
        EXPECT_NE(std::string(e.what()).find("(Parameter 'level')"), std::string::npos);
    }

    Tracking::RequestAuthorization();
    EXPECT_TRUE(Logged(LogType::Warning, "Calls to RequestAuthorization have no response on this platform!"));
    EXPECT_EQ(Tracking::GetStatus(), Tracking::Status::Authorized);
    EXPECT_FALSE(Tracking::IsAuthorizationRequired());
}

} // namespace

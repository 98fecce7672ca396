#include <chrono>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/stats/AdvertisingIdTracking.h"
#include "backend/stats/Datapile.h"
#include "backend/stats/DatapileUtil.h"
#include "backend/stats/Stats.h"
#include "backend/stats/Test.h"
#include "backend/stats/Util.h"
#include "backend/tests/LibraryClientFixture.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/app/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/app/WallClock.h"
#include "engine/base/Debug.h"
#include "engine/scene/SceneObject.h"

using namespace ZevCommon;
using ZevCommon::Testing::FormField;
using ZevCommon::Testing::LibraryClientTest;

namespace {

using Json = nlohmann::ordered_json;

class DatapileTest : public LibraryClientTest {
protected:
    static void StorePiles(int count) {
        for (int id = 1; id <= count; ++id) Engine::Prefs::SetString(DatapileUtil::key(id), "pile " + std::to_string(id));
    }
    static std::vector<std::string> StoredPiles() {
        std::vector<std::string> piles;
        for (int id = 1; Engine::Prefs::HasKey(DatapileUtil::key(id)); ++id)
            piles.push_back(Engine::Prefs::GetString(DatapileUtil::key(id)));
        return piles;
    }
    static void Send(const std::shared_ptr<Datapile>& pile) {
        auto task = pile->send();
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    }
};

TEST_F(DatapileTest, StoredPilesArePostedInIdOrderAndDeletedAfterA2xx) {
    StorePiles(3);
    auto pile = std::make_shared<Datapile>(Url("/record/200"));
    EXPECT_EQ(pile->peekNextId(), 4) << "piles of an earlier run stay and new ones follow them";
    Engine::Application::SetDevelopmentBuild(true);
    Send(pile);
    const auto received = NewRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["method"], "POST");
    EXPECT_EQ(received[0]["path"], "/record/200/event/track");
    const auto data = FormField(received[0]["body"], "data");
    ASSERT_TRUE(data);
    EXPECT_EQ(Json::parse(*data), Json({"pile 1", "pile 2", "pile 3"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Event Data sending: " + *data));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Event Data Sent"));
    EXPECT_TRUE(StoredPiles().empty());
    pile->add("next");
    EXPECT_EQ(Engine::Prefs::GetString(DatapileUtil::key(1)), "next");
}

TEST_F(DatapileTest, AFailedPostKeepsEveryPileAndPilesAddedMeanwhileFollowOn) {
    StorePiles(3);
    auto pile = std::make_shared<Datapile>(Url("/record/500"));
    auto task = pile->send();
    pile->add("added while posting");
    EXPECT_TRUE(pile->isPosting());
    pile->send().Forget(); // does nothing while one is posting
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    EXPECT_EQ(NewRequests().size(), 1u);
    EXPECT_THAT(StoredPiles(), ::testing::ElementsAre("pile 1", "pile 2", "pile 3", "added while posting"));
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ::testing::Contains(::testing::StartsWith("Event Data sending failed: ")));
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "Event Data Sent"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Event Data sending: 3 piles")) << "release builds keep the data out";

    // After a 2xx the piles sent go and the one added meanwhile becomes pile 1.
    auto ok = std::make_shared<Datapile>(Url("/record/204"));
    auto sent = ok->send();
    ok->add("late");
    ASSERT_TRUE(Pump([&] { return sent.IsCompleted(); }));
    EXPECT_THAT(StoredPiles(), ::testing::ElementsAre("late"));
    EXPECT_EQ(ok->peekNextId(), 2);
    // A refused connection keeps them too.
    auto down = std::make_shared<Datapile>("http://127.0.0.1:1");
    Send(down);
    EXPECT_THAT(StoredPiles(), ::testing::ElementsAre("late"));
}

TEST_F(DatapileTest, ATransactionCommitsOnePileWithRowsAndReferences) {
    Engine::WallClock::SetSource([] { return Engine::WallClock::Instant(std::chrono::seconds(1609459200)); });
    EXPECT_EQ(Util::now(), 1609459200);
    auto pile = std::make_shared<Datapile>(Url("/record/200"));
    auto transaction = pile->transaction();
    auto first = transaction->insert("sch", "parent", {{"name", "x"}});
    auto second = transaction->lookup("sch", "child", {{"n", 5}, {"parent_id", first}});
    EXPECT_EQ(first.getIdRef(), 0);
    EXPECT_EQ(second.getIdRef(), 1);
    transaction->commit();
    pile->transaction()->commit();

    const auto rows = Json::parse(Engine::Prefs::GetString(DatapileUtil::key(1)));
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : rows[1].items()) keys.push_back(key);
    EXPECT_THAT(keys, ::testing::ElementsAre("ts", "sch", "tbl", "op", "col"));
    EXPECT_EQ(rows[0]["op"], "insert");
    EXPECT_EQ(rows[1]["op"], "lookup");
    EXPECT_EQ(rows[1]["ts"], 1609459200);
    EXPECT_EQ(rows[1]["col"], Json::parse(R"([{"n": "n", "v": 5}, {"n": "parent_id", "ref": 0}])"));
    EXPECT_EQ(Engine::Prefs::GetString(DatapileUtil::key(2)), "null") << "an empty transaction";
}

TEST_F(DatapileTest, AStoreFailureInAddLeavesNoGap) {
    Engine::Testing::TemporaryFolder store;
    Engine::Prefs::UseFile(store.path() / "prefs.json");
    auto pile = std::make_shared<Datapile>(Url("/record/200"));
    Engine::Prefs::SetWriteFaultForTests(0);
    pile->add("lost");
    Engine::Prefs::SetWriteFaultForTests(std::nullopt);
    EXPECT_FALSE(Engine::Prefs::HasKey(DatapileUtil::key(1)));
    EXPECT_EQ(pile->peekNextId(), 1);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ::testing::Contains(::testing::StartsWith("Datapile: the pile could not be stored: ")));
    pile->add("kept");
    EXPECT_EQ(Engine::Prefs::GetString(DatapileUtil::key(1)), "kept");
    EXPECT_EQ(pile->peekNextId(), 2);
    Engine::Prefs::UseMemory();
}

TEST_F(DatapileTest, TheSampleComponentSendsItsTransactionOnAContact) {
    // The tracking address is a setting: point it at the loopback server.
    Engine::Testing::TemporaryFolder assets;
    assets.Write("settings/LibraryClientAddresses.json",
                 Json{{"datapileTestTrackingUrl", Url("/record/200/sample")}}.dump());
    Engine::Resources::SetRoot(assets.path());
    auto ball = Engine::SceneObject::Create("Ball");
    ball->transform()->SetPosition(Engine::Vector3(0, 1, 0));
    ball->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    ball->AddComponent<Engine::Rigidbody>();
    auto sample = ball->AddComponent<ZevCommon::Test>();
    auto floor = Engine::SceneObject::Create("Floor");
    floor->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(10, 1, 10));
    ASSERT_TRUE(Pump([&] { return sample->datapile() && !sample->datapile()->isPosting(); }));
    Engine::Resources::SetRoot("");
    EXPECT_EQ(sample->datapile()->homeUrl(), Url("/record/200/sample"));
    const auto received = NewRequests();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received[0]["path"], "/record/200/sample/event/track");
    const auto piles = Json::parse(*FormField(received[0]["body"], "data"));
    ASSERT_EQ(piles.size(), 1u);
    const auto rows = Json::parse(piles[0].get<std::string>());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["col"][0], Json::parse(R"({"n": "name", "v": "Microsoft Windows"})"));
    EXPECT_EQ(rows[1]["col"][1], Json::parse(R"({"n": "os_family_id", "ref": 0})"));
    EXPECT_EQ(rows[2]["tbl"], "login_event");
    EXPECT_EQ(rows[2]["col"][0], Json::parse(R"({"n": "player_id", "v": 1337})"));
    EXPECT_EQ(rows[2]["col"][1], Json::parse(R"({"n": "os_id", "ref": 1})"));
}

using StatsTest = LibraryClientTest;

TEST_F(StatsTest, TheFirstInitPostsRegistrationThenLoginAndLaterOnesOnlyTheLogin) {
    Engine::WallClock::SetSource([] { return Engine::WallClock::Instant(std::chrono::seconds(1700000000)); });
    auto host = Engine::SceneObject::Create("Host")->AddComponent<ZevCommon::Test>();
    auto stats = std::make_shared<Stats>("my app", Url("/record/200/"), "p1");
    auto first = stats->OnInit(host);
    ASSERT_TRUE(Pump([&] { return first.IsCompleted(); }));
    EXPECT_EQ(Engine::Prefs::GetInt(Stats::REGISTRATION_TS), 1700000000);
    Engine::WallClock::SetSource([] { return Engine::WallClock::Instant(std::chrono::seconds(1800000000)); });
    auto second = stats->OnInit(host);
    ASSERT_TRUE(Pump([&] { return second.IsCompleted(); }));

    const auto received = NewRequests();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0]["path"], "/record/200/stats/registration");
    EXPECT_EQ(received[0]["body"], "app=my+app");
    EXPECT_EQ(received[1]["path"], "/record/200/stats/login");
    EXPECT_EQ(received[1]["body"], "app=my+app&registrationTs=1700000000&playerId=p1");
    EXPECT_EQ(received[2]["path"], "/record/200/stats/login");
    EXPECT_EQ(received[2]["body"], received[1]["body"]) << "the stored time";
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "REGISTRATION: " + Url("/record/200/stats/registration")));
}

class AdvertisingIdTest : public LibraryClientTest {
protected:
    void SetUp() override {
        LibraryClientTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        tracking = Engine::SceneObject::Create("Tracking")->AddComponent<AdvertisingIdTracking>();
    }
    // Runs the report and a few frames more, so that a post would have arrived.
    void Track(const std::string& userId) {
        tracking->trackUserId(userId);
        Pump([&] { return log.Contains(Engine::LogType::Log, "[AdvertisingIdTracking] OK!") ||
                          !log.Messages(Engine::LogType::Warning).empty() || !log.Messages(Engine::LogType::Error).empty(); },
             2);
        Frames(3);
    }
    Engine::Ref<AdvertisingIdTracking> tracking;
};

TEST_F(AdvertisingIdTest, BeforeInitOnlyTheErrorLine) {
    Track("p");
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ::testing::ElementsAre("[AdvertisingIdTracking] called trackUserId before initialization"));
    EXPECT_TRUE(NewRequests().empty());
}

TEST_F(AdvertisingIdTest, TheReportCarriesTheEscapedQueryAndOneEmptyField) {
    Engine::Application::SetDevelopmentBuild(true);
    Engine::Application::SetAdvertisingIdForTests("x/é", true, "");
    tracking->init("a b", Url("/record/200"));
    Track("p&q");
    const auto received = NewRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["method"], "POST");
    EXPECT_EQ(received[0]["path"], "/record/200?app=a+b&playerPortalId=p%26q&advertisingId=x%2F%C3%A9");
    EXPECT_EQ(received[0]["body"], "ensurePost=");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[AdvertisingIdTracking] id: x/é"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[AdvertisingIdTracking] OK!"));
}

TEST_F(AdvertisingIdTest, TheAnswerDecidesWhetherAReportGoesOut) {
    struct Case {
        const char* name;
        std::string id;
        bool trackingEnabled;
        std::string error;
        bool development;
        std::vector<std::string> warnings;
        bool sent;
    };
    const Case cases[] = {
        {"tracking disabled", "id-1", false, "", true, {"[AdvertisingIdTracking] tracking disabled by user"}, false},
        {"platform error", "id-1", true, "no services", false, {"[AdvertisingIdTracking] no services"}, false},
        {"no id", "", true, "", false, {"[AdvertisingIdTracking] advertiser id is null"}, true},
        {"release build", "id-2", true, "", false, {}, true},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture capture;
        Engine::Application::SetDevelopmentBuild(c.development);
        Engine::Application::SetAdvertisingIdForTests(c.id, c.trackingEnabled, c.error);
        tracking->init("app", Url("/record/200"));
        const auto before = NewRequests().size();
        tracking->trackUserId("p");
        // Each case ends with its own report answered, so none reaches the next case's log.
        Pump([&] { return c.sent ? capture.Contains(Engine::LogType::Log, "[AdvertisingIdTracking] OK!")
                                 : !capture.Messages(Engine::LogType::Warning).empty(); }, 2);
        Frames(3);
        EXPECT_EQ(capture.Messages(Engine::LogType::Warning), c.warnings) << c.name;
        EXPECT_EQ(NewRequests().size() - before, c.sent ? 1u : 0u) << c.name;
        const bool idLine = capture.Contains(Engine::LogType::Log, "[AdvertisingIdTracking] id: " + c.id);
        EXPECT_EQ(idLine, c.development) << c.name << ": the id is logged in development builds only";
        for (const auto& line : capture.Messages(Engine::LogType::Log))
            if (!c.development && !c.id.empty()) {
                EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(c.id))) << c.name;
            }
    }
}

TEST_F(AdvertisingIdTest, ADestroyedComponentGetsNoAnswer) {
    Engine::Application::SetDevelopmentBuild(true);
    Engine::Application::SetAdvertisingIdForTests("id", true, "");
    tracking->init("app", Url("/slow")); // answers after a second
    tracking->trackUserId("p");
    Frames(2); // the answer has come and the post is in flight
    ASSERT_TRUE(log.Contains(Engine::LogType::Log, "[AdvertisingIdTracking] id: id"));
    Engine::Object::DestroyImmediate(tracking->sceneObject());
    Pump([] { return false; }, 1.5);
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "[AdvertisingIdTracking] OK!"));
    EXPECT_THAT(log.Messages(Engine::LogType::Log),
                ::testing::Not(::testing::Contains(::testing::StartsWith("[AdvertisingIdTracking] Error: "))));
}

} // namespace

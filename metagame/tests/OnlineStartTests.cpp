// The online game started by its initializer in the frame loop against the loopback backend peer, with
// the packed content (whose hashes the peer's sign-in reply names) and the loading screen's sign-in:
// the sign-in, a request and its reply, notices, a hunt and its result, a dropped connection, and the
// server's errors.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>

#include "backend/tests/BackendPeer.h"
#include "engine/app/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/CommandOutput.h"
#include "engine/testing/WebRequestTestServer.h"
#include "engine/tests/TemporaryFolder.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModel.h"
#include "game/rewards/IRewardSystem.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "game/ui/ErrorView.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/connection/IConnectionSystem.h"
#include "game/input/InputSwitchController.h"
#include "game/input/InputSwitchView.h"
#include "game/ui/ToastView.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/ILureSystem.h"
#include "metagame/systems/IShopSystem.h"
#include "metagame/systems/MinigameLauncher.h"
#include "metagame/systems/ShopModel.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/IRankingSystem.h"
#include "metagame/tests/support/ConnectionTestContext.h"
#include "metagame/tests/support/EventTestSupport.h"
#include "metagame/tests/support/HuntResult.h"
#include "metagame/tests/support/PeerSupport.h"
#include "metagame/tests/support/StartupFixture.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/tests/support/HuntFixture.h"
#include "minigame/shooting/RaycastWeaponController.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Testing;
using VessikClient::Testing::BackendPeer;

// The version call is a cheap probe: no output value means that protoc could not be run. Its error
// text is thrown away.
bool ProtocRuns() { return Engine::Testing::CommandOutput("protoc --version 2>/dev/null").has_value(); }

// The test encodes the sign-in fixture and decodes the result request with protoc.
#define REQUIRE_PROTOC()                                                                              \
    if (!ProtocRuns()) {                                                                              \
        if (::VessikClient::Testing::PeerRequired()) FAIL() << "protoc does not run";                 \
        GTEST_SKIP() << "the online start needs protoc, from Debian's protobuf-compiler";             \
    }

// Runs the whole metagame in the test process against a backend peer on the loopback address.
// SetUp() registers what the start needs to load, Start() brings the game to its main screen, and
// the tests then steer the peer by commands and read its log.
class OnlineStart : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ResetOnlineState();
        // The root is shared by the whole process, so TearDown() sets it back.
        Engine::Resources::SetRoot(std::string(KTVR_SOURCE_DIR) + "/assets");
        // The packed model already has the hash the sign-in names: the diff is empty.
        served.Write("content/model-diff", "[]");
        Window<Views::ConnectionIssuesView>("InternetConnectionIssuesView");
        // Builds the error window by hand in place of a prefab. The title, description and button
        // have to be assigned here because nothing else fills these fields.
        Engine::Assets::RegisterTemplate(WithExtension("DefaultPopupView"), [this] {
            auto object = Engine::SceneObject::CreateUI("Error");
            auto view = object->AddComponent<Views::ErrorView>();
            view->title = Engine::SceneObject::CreateUI("title", object->transform())->AddComponent<Engine::TextLabel>();
            view->description =
                Engine::SceneObject::CreateUI("description", object->transform())->AddComponent<Engine::TextLabel>();
            view->okButton = Button(true, object->transform());
            return object;
        });
        // The sign-in fixture's lure equips the packed content's carbine.
        Engine::Assets::RegisterTemplate("standard_weapon", [] {
            auto weapon = Engine::SceneObject::Create("Carbine");
            weapon->AddComponent<Controllers::RaycastWeaponController>();
            return weapon;
        });
        // Registered as one finished object, unlike the weapon, whose template builds a new object
        // each time.
        Engine::Assets::RegisterAsset("standard_crosshair",
                                      Engine::Ref<Engine::Object>(Engine::SceneObject::CreateUI("Crosshair")));
        // Counts how often the reload scene is loaded. This is how the error test sees that the
        // game was restarted.
        Engine::SceneManager::AddBuildScene(Systems::Metagame::ReloadScene, [this] { ++gameLoads; });
        // The windows the loading screen opens before the main screen, and an empty scene for the
        // packed content's starting location.
        Window<Views::ToastView>("ToastView", [](Engine::Ref<Engine::SceneObject> object, Engine::Ref<Views::ToastView> view) {
            view->text = Engine::SceneObject::CreateUI("text", object->transform())->AddComponent<Engine::TextLabel>();
        });
        Window<Views::InputSwitchView>("InputSwitch", [](Engine::Ref<Engine::SceneObject> object, Engine::Ref<Views::InputSwitchView> view) {
            // The view needs its controller assigned, so an empty one is created under it.
            view->inputSwitchController =
                Engine::SceneObject::CreateUI("Controls", object->transform())->AddComponent<InputSwitchController>();
        });
        // The packed content is read here only to learn which scene and prey assets must exist, so
        // the registrations follow the content when it changes.
        const auto packed = PlayerTest::PackedContent();
        const auto& start = packed->locations->at(*packed->progress->startingLocation);
        // The scene's callback does nothing: loading the location only has to succeed.
        Engine::SceneManager::AddBuildScene(start.assetBundle ? start.assetBundle->assetName : std::string(), [] {});
        // Loading the location prewarms its prey.
        for (const auto& [id, prey] : packed->prey)
            if (prey.assetBundle && !Engine::Assets::IsRegistered(prey.assetBundle->assetName))
                Engine::Assets::RegisterTemplate(prey.assetBundle->assetName, [] { return Engine::SceneObject::Create("Prey"); });
        // The hunt's combo levels, which the result hunt reaches.
        minigameSettings->scoringViewSettings = Minigame::Testing::FixtureViewSettings();
        // Short values make the client notice a lost connection well within the waiting time of
        // the tests.
        settings->connection.connectionCheckInterval = 0.05f;
        settings->connection.timeout = 1;
    }
    void TearDown() override {
        // The base class is torn down first, while the resource root is still the one the game was
        // started with.
        StartupTest::TearDown();
        Engine::Resources::SetRoot("");
    }

    // The sign-in fixture with the packed content's hashes and the unclaimed packs 7 and 3.
    static ::LoginReply SignInReply() {
        ::LoginReply reply = PlayerTest::Reply("login_reply");
        // These two hashes have to match the packed files. If the packed content changes, they
        // have to change with it.
        reply.set_model_hash("0e5b7511f4805dfa");
        reply.set_lockit_hash("aa044bb8a36c2d58");
        // Added as 7 then 3 on purpose, since the first test expects the initial rewards as 3, 7.
        for (std::int64_t id : {7, 3}) {
            auto* pack = reply.add_unclaimed_packs();
            pack->set_id(id);
            auto* currency = pack->add_currencies();
            currency->set_currency(::SC);
            currency->set_amount(10);
        }
        return reply;
    }
    // The peer's flags with the sign-in reply's payload.
    static std::vector<std::string> Flags(std::vector<std::string> more) {
        // Flags come in pairs, a switch and its value. The list is taken by value, so the caller's
        // own flags stay in front and these are appended.
        more.push_back("--reply");
        more.push_back("EquipLureRequest=EquipLureReply");
        more.push_back("--reply");
        more.push_back("ClaimGrantedItemPackRequest=ClaimGrantedItemPackReply");
        more.push_back("--payload");
        // The reply travels on the command line, so its serialized bytes are written as hex.
        more.push_back("LoginReply=" + Hex(SignInReply().SerializeAsString()));
        return more;
    }

    // Runs frames until the condition holds and returns false if the time runs out first. Tests
    // also use it with a condition that stays false, simply to let frames pass for a set time.
    static bool Pump(const std::function<bool()>& done, int milliseconds = 10000) {
        return PumpFrames(done, milliseconds);
    }

    template <class T> std::shared_ptr<T> Of() const { return metagame->Get<T>(); }

    // Starts the metagame on the peer's port; its loading screen signs in, loads and lays the main
    // screen over the input switch.
    void Start(unsigned short port) {
        // The default configuration is changed in place, before the initializer runs. The check at
        // the end of this method expects the connection to hold this very object.
        auto fallback = settings->connection.defaultConfig;
        fallback->host = "127.0.0.1";
        fallback->port = port;
        // Downloads go to the local HTTP server, which serves the folder that SetUp() wrote the
        // model diff into.
        fallback->httpUrl = http.Url("/files/");
        initializer = Initializer();
        ASSERT_TRUE(metagame);
        ASSERT_TRUE(Pump([&] { return metagame->State() == SystemState::Resumed; }));
        ASSERT_TRUE(Shown<Views::LoadingView>()) << "the loading window comes first";
        // By now the sign-in and the loading have finished. If the time runs out, the failures
        // nobody observed are printed, as they usually hold the cause.
        ASSERT_TRUE(Pump([&] { return static_cast<bool>(Shown<Views::MainscreenView>()); }))
            << "the loading screen's flow did not reach the main screen: " << Failures();
        // The system hands out an interface, while the tests need the concrete model, for example
        // to read the player's level.
        player = std::dynamic_pointer_cast<Model::PlayerModel>(Of<Systems::IPlayerSystem>()->Player());
        ASSERT_TRUE(player);
        EXPECT_EQ(Of<Systems::IConnectionSystem>()->Current(), fallback);
    }

    // The unobserved failures so far, as text.
    static std::string Failures() {
        std::string text;
        for (const auto& failure : Engine::UnobservedFailures::Take()) {
            try {
                // Rethrowing is the way to get at the message, because an exception pointer does
                // not expose it directly.
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                text += e.what();
                text += "; ";
            }
        }
        return text;
    }

    // The frames the peer logged of that code, in order.
    static std::vector<nlohmann::json> Logged(const BackendPeer& peer, const std::string& event, int code) {
        std::vector<nlohmann::json> found;
        for (const auto& record : peer.Log(event))
            if (record["code"] == code) found.push_back(record);
        return found;
    }

    // The open windows of that class. The connection-issues and error windows are registered with the
    // critical layer's conductor only, so any of them opened there.
    template <class TView> static std::vector<Engine::Ref<TView>> Open() {
        std::vector<Engine::Ref<TView>> found;
        // Searches the whole scene and not one layer, so a second window opened elsewhere would be
        // counted too.
        for (const auto& view : Engine::Object::FindObjectsOfType<TView>())
            if (view) found.push_back(view);
        return found;
    }

    // Must be declared before the server, because members are initialized in declaration order and
    // the server takes this folder's path. Destruction runs the other way, so the server ends
    // before the folder goes.
    Engine::Testing::TemporaryFolder served;
    Engine::Testing::LoopbackHttpServer http{served.path()};
    Engine::Ref<TestInitializer> initializer;
    std::shared_ptr<Model::PlayerModel> player;
    int gameLoads = 0;
};

TEST_F(OnlineStart, SignsInFollowsARequestAndLetsNoticesReachThePermanentListenersOnly) {
    REQUIRE_PROTOC();
    ::GetShopOfferReply offer;
    // The offer is put together before the peer starts, since its bytes are passed to the peer as
    // a start flag.
    auto* category = offer.add_categories();
    category->set_type(::OFFERS);
    category->set_name_id("offers");
    auto* item = category->add_shop_items();
    item->set_id("offer_bundle");
    item->set_expires_in(3600);
    item->set_remaininglimit(1);
    item->mutable_layout()->set_title_id("offer_bundle_title");
    auto* price = item->mutable_price()->add_prices();
    price->set_currency(::HC);
    price->set_amount(5);
    item->mutable_reward()->set_xp(3);
    START_BACKEND_PEER(peer, Flags({"--reply", "GetShopOfferRequest=GetShopOfferReply", "--payload",
                                    "GetShopOfferReply=" + Hex(offer.SerializeAsString())}));
    Start(peer.port());
    // A fatal assertion inside Start() only leaves that method, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;

    // The sign-in: code 0, request 2; the unclaimed packs become the initial rewards by id.
    auto in = peer.Log("in");
    ASSERT_FALSE(in.empty());
    EXPECT_EQ(in[0]["code"], 0);
    EXPECT_EQ(in[0]["req"], 2);
    std::vector<std::int64_t> initial;
    for (const auto& reward : Of<IRewardSystem>()->InitialRewards())
        initial.push_back(reward->Id());
    // The packs were sent as 7, 3, so this order shows that the rewards are sorted and not kept as
    // they arrived.
    EXPECT_EQ(initial, (std::vector<std::int64_t>{3, 7}));

    // A request and its reply.
    auto shop = Of<Systems::IShopSystem>();
    // The main screen the loading screen opened asks for the shop itself, and the initial rewards'
    // claims run meanwhile; their requests reach the peer on its own thread. The shop request made here
    // comes after all that were logged before it.
    ASSERT_TRUE(Pump([&] { return !Logged(peer, "in", 62).empty(); }));
    // Request numbers rise, so this gives a lower bound for the request made next. With 9 as the
    // last number logged, the shop request must have 10 or more; other requests may slip in
    // between, hence no exact match.
    const int next = peer.Log("in").back()["req"].get<int>() + 1;
    auto updating = shop->UpdateShopModel();
    ASSERT_TRUE(Pump([&] { return updating.IsCompleted(); }));
    ASSERT_TRUE(updating.IsCompletedSuccessfully()) << FailureOf(updating);
    const auto shopRequests = Logged(peer, "in", 62);
    ASSERT_FALSE(shopRequests.empty());
    EXPECT_GE(shopRequests.back()["req"].get<int>(), next);
    ASSERT_TRUE(shop->ShopModel());
    EXPECT_TRUE(shop->ShopModel()->GetItem("offer_bundle"));

    // Notices.
    auto rankings = Of<Systems::IRankingSystem>();
    // The peer has no prepared answer for this request, so it stays open while the notices come
    // in.
    auto ranking = rankings->GetForLocation("loc_fernwood");
    std::vector<std::string> started;
    metagame->Signals().Get<Systems::EventStarted>()->AddListener(
        [&](const std::string& id) { started.push_back(id); });
    ::GrantedItemPackInfo granted;
    // Pack 9 is new, unlike the packs 3 and 7 from the sign-in, so finding its reward later shows
    // that the notice was handled.
    granted.set_id(9);
    granted.add_currencies()->set_currency(::SC);
    granted.mutable_currencies(0)->set_amount(25);
    ::LevelUpInfo levelUp;
    levelUp.set_level(4);
    ::NewEventStartedInfo newEvent;
    *newEvent.mutable_event() =
        Info("ev_spring_chase", 1, 0, 1000, 100, 0, {Tier("spring_t1", {Task("spring_hunt_boar", 0, false, 3)})});
    ::EventTaskUpdateInfo task;
    task.set_event_id("ev_spring_chase");
    task.set_event_instance_id(1);
    task.set_tier_id("spring_t1");
    task.set_task_id("spring_hunt_boar");
    task.set_completions(2);
    ::GetBestPlayerRankingReply stray;
    // Marks the position as present but leaves it empty. If this notice were taken for the reply,
    // the ranking would complete without an entry.
    stray.mutable_player_ranking_position();
    // The order counts: the event is announced before the task update that refers to it, and the
    // stray reply comes last.
    for (const google::protobuf::Message* notice :
         std::initializer_list<const google::protobuf::Message*>{&granted, &levelUp, &newEvent, &task, &stray})
    {
        // Each command has the form of the word notice, the message's type name and its bytes as
        // hex.
        std::string line = "notice ";
        line += notice->GetDescriptor()->name();
        line += ' ';
        line += Hex(notice->SerializeAsString());
        peer.Command(line);
    }
    auto events = Of<Systems::EventSystem>();
    // Waits for the task update, which can only take effect once the event exists. The id joins
    // the event's name and its instance number, so ev_spring_chase with instance 1 becomes
    // ev_spring_chase_1.
    ASSERT_TRUE(Pump([&] {
        auto event = events->GetEvent("ev_spring_chase_1");
        return event && !event->Tiers().empty() && event->Tiers()[0]->Tasks()[0]->Progress == 2;
    }));
    // The stray reply was sent after the update that was just seen. These frames give it time to
    // arrive before the ranking is checked.
    Pump([] { return false; }, 200);
    EXPECT_TRUE(Of<IRewardSystem>()->GetReward(9));
    // Only the level-up waits in the message queue. The granted pack registers its reward without
    // adding a message.
    EXPECT_EQ(Of<Tarsk::System::AsynchronousMessageSystem>()->QueuedCount(), 1u);
    EXPECT_EQ(player->GetPlayerLevel(), 4);
    EXPECT_EQ(started, (std::vector<std::string>{"ev_spring_chase_1"}));
    EXPECT_FALSE(ranking.IsCompleted()) << "a notice is no caller's reply";

    ::GetBestPlayerRankingReply own;
    own.mutable_player_ranking_position()->add_top()->set_rank(12);
    // Tells the peer to answer the open request itself. This reply belongs to the caller, so the
    // ranking completes, and rank 12 sets it apart from the empty stray one.
    peer.Command("answer GetBestPlayerRankingRequest GetBestPlayerRankingReply " + Hex(own.SerializeAsString()));
    ASSERT_TRUE(Pump([&] { return ranking.IsCompleted(); }));
    ASSERT_TRUE(ranking.IsCompletedSuccessfully()) << FailureOf(ranking);
    ASSERT_EQ(ranking.Result().player_ranking_position().top_size(), 1);
    EXPECT_EQ(ranking.Result().player_ranking_position().top(0).rank(), 12);
}

TEST_F(OnlineStart, AHuntAndItsResultAcrossADroppedConnection) {
    REQUIRE_PROTOC();
    ::MinigameBeginReply begin;
    // The id numbers 1 to 3 identify the preys, since the boar appears twice.
    for (auto [id, number] : {std::pair{"boar", 1}, std::pair{"stag", 2}, std::pair{"boar", 3}}) {
        auto* prey = begin.add_preys();
        prey->set_prey_model_id(id);
        prey->set_hp(100);
        prey->set_points(50);
        prey->set_stars(1);
        prey->set_prey_id_number(number);
    }
    ::MinigameResultSubmitReply result;
    // An arbitrary total that the test looks for at the end, to see that the peer's reply reached
    // the caller.
    result.set_totalscore(321);
    START_BACKEND_PEER(peer, Flags({"--reply", "MinigameBeginRequest=MinigameBeginReply", "--payload",
                                    "MinigameBeginReply=" + Hex(begin.SerializeAsString()), "--reply",
                                    "MinigameResultSubmitRequest=MinigameResultSubmitReply", "--payload",
                                    "MinigameResultSubmitReply=" + Hex(result.SerializeAsString()), "--drop-on",
                                    "MinigameResultSubmitRequest"}));
    Start(peer.port());
    if (HasFatalFailure()) return;

    auto launching = Of<Project::Code::MiniGame::IMinigameLauncher>()->Launch();
    ASSERT_TRUE(Pump([&] { return launching.IsCompleted(); }));
    ASSERT_TRUE(launching.IsCompletedSuccessfully()) << FailureOf(launching);
    EXPECT_EQ(Logged(peer, "in", 222).size(), 1u);
    auto flow = launching.Result();
    auto& model = *flow->Model;
    ASSERT_EQ(model.Preys().size(), 3u);
    const auto controllers = MarkThreePreyHunt(model);
    // Built once and kept, so that the same message can be compared with the bytes the peer
    // received.
    const ::MinigameResultSubmitRequest request = Project::Code::Systems::CreateMinigameResultSubmitRequest(model);

    // The peer drops the connection on the result request and refuses the next upgrade once.
    peer.Command("refuse 1");
    auto connection = Of<Systems::IConnectionSystem>();
    int completions = 0;
    auto submitting = connection->SendRequestAsync<::MinigameResultSubmitReply>(request);
    // Attached before any frame runs, so no completion is missed. The count shows whether the
    // dropped connection made the caller hear its answer more than once.
    submitting.OnCompleted([&] { ++completions; });
    // The request as the peer received it, read back by protoc.
    ASSERT_TRUE(Pump([&] { return !Logged(peer, "in", 224).empty(); }));
    const auto sent = Logged(peer, "in", 224);
    Engine::Testing::TemporaryFolder folder;
    // The first logged copy is used, the one that made the peer drop the connection. It is turned
    // back into raw bytes because protoc reads binary input.
    folder.Write("request.bin", Unhex(sent[0]["payload"].get<std::string>()));
    const std::string source = KTVR_SOURCE_DIR;
    // An independent program decodes the bytes against the message definitions. Its text is then
    // compared with the library's own text for the request, so a field encoded wrongly or left out
    // would show.
    std::string command = "protoc --proto_path=" + source + "/messages --decode=MinigameResultSubmitRequest ";
    command += source + "/messages/messages.proto < " + (folder.path() / "request.bin").string();
    const auto decoded = Engine::Testing::CommandOutput(command);
    ASSERT_TRUE(decoded);
    std::string expected;
    google::protobuf::TextFormat::PrintToString(request, &expected);
    EXPECT_EQ(*decoded, expected);
    ASSERT_EQ(request.huntedpreys_size(), 3);
    std::vector<bool> killed;
    for (const auto& hunted : request.huntedpreys()) {
        killed.push_back(hunted.waskilled());
        EXPECT_EQ(hunted.time(), 0.0f);
    }
    // The pattern follows the prepared hunt: the second prey escaped, the other two were killed.
    EXPECT_EQ(killed, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(request.stealthshotinfo().weakpoint());
    EXPECT_EQ(request.barrierbasispoint(), 5000);
    // The loss has to be seen first. The connection still counts as up right after sending, so a
    // wait for the reconnection alone could end at once.
    ASSERT_TRUE(Pump([&] { return !connection->Connected(); }));
    ASSERT_TRUE(Pump([&] { return Open<Views::ConnectionIssuesView>().size() == 1; }))
        << "the connection-issues window opens on the critical layer";
    // The client's own retry pause (1 s) and the refused upgrade come first.
    ASSERT_TRUE(Pump([&] { return connection->Connected(); }, 30000));
    ASSERT_TRUE(Pump([&] { return Open<Views::ConnectionIssuesView>().empty(); })) << "it closes itself once connected";
    // The test does not send the request again. The original task must complete after the
    // reconnection.
    ASSERT_TRUE(Pump([&] { return submitting.IsCompleted(); }));
    ASSERT_TRUE(submitting.IsCompletedSuccessfully()) << FailureOf(submitting);
    EXPECT_EQ(submitting.Result().totalscore(), 321);
    // Gives a second completion or a late answer time to show up before the counts are checked.
    Pump([] { return false; }, 200);
    EXPECT_EQ(completions, 1);
    // Counts the replies the peer sent. The request that caused the drop got none, so a single
    // reply must remain after the reconnection.
    int answers = 0;
    for (const auto& record : peer.Log("out"))
        if (record["type"] == "MinigameResultSubmitReply") ++answers;
    EXPECT_EQ(answers, 1) << "answered once";
    // The first connection, the refused attempt and the one that succeeded make at least three.
    EXPECT_GE(peer.Upgrades(), 3u);

    model.Destroy();
}

TEST_F(OnlineStart, TwoServerErrorsOpenOneErrorWindowWhoseButtonReloadsTheGame) {
    REQUIRE_PROTOC();
    START_BACKEND_PEER(peer, Flags({}));
    Start(peer.port());
    if (HasFatalFailure()) return;
    // Two errors arrive in quick succession, without a payload, so that the second finds the first
    // one's window already open or opening.
    peer.Command("notice ServerError");
    peer.Command("notice ServerError");
    ASSERT_TRUE(Pump([&] { return !Open<Views::ErrorView>().empty(); }));
    // The first window is up by now. The further frames leave time for a second one to open, so
    // the count below means something.
    Pump([] { return false; }, 300);
    const auto errors = Open<Views::ErrorView>();
    ASSERT_EQ(errors.size(), 1u);
    // The errors alone must not reload the game; that waits for the button.
    EXPECT_EQ(gameLoads, 0);
    errors[0]->okButton->Press();
    // The scene change needs a few frames after the press before its load is counted.
    Frames(3);
    EXPECT_EQ(gameLoads, 1);
}

} // namespace

// The connection system with a real backend client, against the loopback backend peer.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "backend/client/VessikClient.h"
#include "backend/tests/BackendPeer.h"
#include "backend/tests/LoopbackPeers.h"
#include "engine/app/Prefs.h"
#include "metagame/connection/BackendException.h"
#include "metagame/tests/support/ConnectionTestContext.h"
#include "metagame/tests/support/PeerSupport.h"

namespace {

using namespace Tarsk::Systems;
using State = VessikClient::Client::State;
using VessikClient::Testing::BackendPeer;

// Keeps the client's waits short: a handshake gets 1 s, a reply 2 s and a retry sleeps 10 ms.
// These are all below the 5 s that Pump allows by default, so a single client timeout can show up
// before the test gives up waiting.
VessikClient::ClientOptions FastOptions() {
    VessikClient::ClientOptions options;
    options.handshakeMs = 1000;
    options.replyMs = 2000;
    options.retrySleepMs = 10;
    options.connection.limits = {500, 500, 1000};
    return options;
}

using Tarsk::Testing::Hex;
using Tarsk::Testing::Unhex;

// Lets the connection system talk over real sockets to a peer on the loopback address. Network
// work takes real time while the system advances by frames, so tests pump frames until a condition
// holds and then read the peer's log of what went in and out.
class AgainstPeer : public Tarsk::Testing::ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        // Host, port and path are read from the config when the system asks for a client, so they
        // have to be filled in before ConnectAsync.
        clientFactory = [this](const ConnectionConfig& c, int bufferSize) -> std::shared_ptr<VessikClient::Client> {
            auto made = std::make_shared<VessikClient::VessikClient>(c.host, c.port, false, std::nullopt, c.path,
                                                                     bufferSize, FastOptions());
            // The fixture holds its own reference to the clients made, so they stay alive until
            // TearDown even if the system drops them.
            real.push_back(made);
            return made;
        };
        // 0.05 s is five frames of 10 ms, so a lost connection is noticed soon after it happens.
        settings->connection.connectionCheckInterval = 0.05f;
        settings->connection.timeout = 1;
    }
    void TearDown() override {
        ConnectionTest::TearDown();
        // Cleared after the base teardown, so the clients aren't destroyed while the rest of the
        // fixture is still being taken down.
        real.clear();
    }

    // Runs frames of 10 ms until done, for at most the wall-clock time.
    static bool Pump(const std::function<bool()>& done, int milliseconds = 5000) {
        return Tarsk::Testing::PumpFrames(done, milliseconds);
    }

    // Fills in the address before the system is built, then pumps until the login ends. The reply
    // is kept in signIn for tests that look at it, and is read only once the task is known to have
    // succeeded.
    void Connect(unsigned short port) {
        config->host = "127.0.0.1";
        config->port = port;
        Build();
        Engine::Task<LoginReply> connecting = system->ConnectAsync(config);
        ASSERT_TRUE(Pump([&] { return connecting.IsCompleted(); }));
        ASSERT_TRUE(connecting.IsCompletedSuccessfully());
        signIn = connecting.Result();
    }

    std::vector<std::shared_ptr<VessikClient::VessikClient>> real;
    LoginReply signIn;
};

TEST_F(AgainstPeer, SignsInAndStoresTheAuthId) {
    START_BACKEND_PEER(peer, {"--login-auth-id", "reply-auth-55e0"});
    // Stored before Connect, because the login request sent there carries this id. The peer
    // answers with a different one, so the test can tell the sent id from the one saved
    // afterwards.
    Engine::Prefs::SetString("ktvr_auth_id", "stored-auth-7f3a");
    Connect(peer.port());
    auto in = peer.Log("in");
    ASSERT_FALSE(in.empty());
    // The login is the first message the peer receives: code 0, sequence 1, request number 2. The
    // request after it carries number 3, as the next test shows.
    EXPECT_EQ(in[0]["code"], 0);
    EXPECT_EQ(in[0]["seq"], 1);
    EXPECT_EQ(in[0]["req"], 2);
    LoginRequest login;
    // The log holds payloads as hex text, so the bytes are restored before parsing.
    ASSERT_TRUE(login.ParseFromString(Unhex(in[0]["payload"].get<std::string>())));
    EXPECT_EQ(login.auth_id(), "stored-auth-7f3a");
    EXPECT_EQ(login.platform(), OTHER);
    EXPECT_EQ(login.store(), EDITOR_MOCK);
    EXPECT_EQ(login.version(), 1234);
    EXPECT_EQ(signIn.model_hash(), "peer");
    EXPECT_EQ(signIn.auth_id(), "reply-auth-55e0");
    // The id from the reply has replaced the stored one, so the next login would send the new id.
    EXPECT_EQ(Engine::Prefs::GetString("ktvr_auth_id"), "reply-auth-55e0");
}

TEST_F(AgainstPeer, ARequestAndItsReply) {
    START_BACKEND_PEER(peer, {"--reply", "GetShopOfferRequest=GetShopOfferReply"});
    Connect(peer.port());
    int permanent = 0;
    system->Register<GetShopOfferReply>([&](const GetShopOfferReply&) { ++permanent; });
    auto offers = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    ASSERT_TRUE(Pump([&] { return offers.IsCompleted(); }));
    EXPECT_TRUE(offers.IsCompletedSuccessfully());
    // One reply serves both the waiting caller and the registered listener, and the listener hears
    // it once.
    EXPECT_EQ(permanent, 1);
    auto in = peer.Log("in");
    // The login and this request, with nothing sent in between.
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[1]["code"], 62);
    EXPECT_EQ(in[1]["req"], 3);
    auto out = peer.Log("out");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back()["code"], 63);
    // The reply carries the number of its request: 62 went in with number 3, and 63 comes out with
    // number 3.
    EXPECT_EQ(out.back()["req"], 3);
}

TEST_F(AgainstPeer, ANoticeReachesPermanentListenersWhileACallerKeepsWaiting) {
    START_BACKEND_PEER(peer, {});
    Connect(peer.port());
    std::vector<std::int64_t> seen;
    system->Register<GrantedItemPackInfo>([&](const GrantedItemPackInfo& info) { seen.push_back(info.id()); });
    // Nobody answers this request: the caller waits.
    auto waiting = system->SendRequestAsync<GrantedItemPackInfo>(ClaimGrantedItemPackRequest());
    GrantedItemPackInfo notice;
    notice.set_id(77);
    // The notice has the very type the caller waits for, but it doesn't answer the caller's
    // request. It must reach the listener and leave the task pending.
    peer.Command("notice GrantedItemPackInfo " + Hex(notice.SerializeAsString()));
    ASSERT_TRUE(Pump([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector<std::int64_t>{77});
    EXPECT_FALSE(waiting.IsCompleted());
}

TEST_F(AgainstPeer, ADroppedConnectionIsResumedAndTheRequestAnsweredOnce) {
    START_BACKEND_PEER(peer, {"--drop-on", "GetEventsRequest", "--reply", "GetEventsRequest=GetEventsReply"});
    Connect(peer.port());
    // Sent after Connect so that the refusal hits the first attempt to reconnect and not the
    // sign-in.
    peer.Command("refuse 1");
    int permanent = 0;
    int completions = 0;
    system->Register<GetEventsReply>([&](const GetEventsReply&) { ++permanent; });
    auto events = system->SendRequestAsync<GetEventsReply>(GetEventsRequest());
    events.OnCompleted([&] { ++completions; });
    // The three waits follow the order of events: the connection is lost, the issues window opens,
    // and the connection returns. The window is closed only after that, when the check no longer
    // has a reason to show it.
    ASSERT_TRUE(Pump([&] { return !system->Connected(); }));
    ASSERT_TRUE(Pump([&] { return overlays->issues == 1; }));
    ASSERT_TRUE(Pump([&] { return system->Connected(); }));
    overlays->CloseIssues();
    ASSERT_TRUE(Pump([&] { return events.IsCompleted(); }));
    EXPECT_TRUE(events.IsCompletedSuccessfully());
    // A predicate that stays false makes Pump run for the full 200 ms, time for a duplicate reply
    // to show up in either counter.
    Pump([] { return false; }, 200);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(permanent, 1);
    int answers = 0;
    // Counts the answers on the peer's side too, so a second one that the client had filtered out
    // would still be found.
    for (const auto& record : peer.Log("out"))
        if (record["code"] == 122) ++answers;
    EXPECT_EQ(answers, 1);
    // At least three: the first connection, the refused attempt and the one that resumed. Further
    // retries are allowed.
    EXPECT_GE(peer.Upgrades(), 3u);
}

TEST_F(AgainstPeer, ServerErrorsOpenOnePopupAndFailTheirCaller) {
    START_BACKEND_PEER(peer, {"--reply", "GetShopOfferRequest=ServerError"});
    Connect(peer.port());
    // Two notices plus the error reply below make three server errors, yet one popup is expected.
    peer.Command("notice ServerError");
    peer.Command("notice ServerError");
    auto offers = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    ASSERT_TRUE(Pump([&] { return offers.IsCompleted(); }));
    ASSERT_TRUE(offers.IsFaulted());
    // Result rethrows the failure stored in the task, so the caller sees the server error as an
    // exception.
    EXPECT_THROW(offers.Result(), Tarsk::Connection::BackendException);
    Pump([] { return false; }, 200);
    EXPECT_EQ(overlays->errors, 1);
}

TEST_F(AgainstPeer, AListenerThatClosesEveryConnectionEndsInTheClientError) {
    // Declared before the listener that uses its io, so it is destroyed after it.
    VessikClient::Testing::IoThread servers;
    // Port 0 lets the system pick a free port, which is read back below for the config.
    VessikClient::Testing::PlainListener listener(servers.io(), "127.0.0.1", 0, 16,
                                                  [](std::shared_ptr<asio::ip::tcp::socket> socket) {
                                                      // The overload with an error code keeps a failing
                                                      // close from throwing inside the accept callback.
                                                      std::error_code ignored;
                                                      socket->close(ignored);
                                                  });
    // The steps of Connect are repeated by hand, because Connect asserts a successful login and
    // this one has to fail. The shorter timeout is set before Build.
    config->host = "127.0.0.1";
    config->port = listener.port();
    settings->connection.timeout = 0.05f;
    Build();
    Engine::Task<LoginReply> connecting = system->ConnectAsync(config);
    ASSERT_TRUE(Pump([&] { return connecting.IsCompleted(); }, 10000));
    ASSERT_TRUE(connecting.IsFaulted());
    EXPECT_THROW(connecting.Result(), Tarsk::Connection::BackendException);
    EXPECT_EQ(overlays->errors, 1);
    EXPECT_EQ(LinesWith("server error: vessik client state switched to ERROR").size(), 1u);
    // Once the client is in its error state, a new request throws from the call itself instead of
    // handing back a task that fails later.
    EXPECT_THROW(system->SendRequest<GetEventsReply>(GetEventsRequest()), Tarsk::Connection::BackendException);
}

} // namespace

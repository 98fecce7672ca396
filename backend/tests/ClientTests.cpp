// The backend client against the loopback backend peer (tools/backend) with millisecond limits.
// Timings are checked as lower bounds only.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "backend/client/VessikClient.h"
#include "backend/tests/BackendPeer.h"
#include "backend/tests/LoopbackPeers.h"
#include "engine/app/Resources.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"
#include "messages/MessageCodes.h"

using namespace VessikClient;
using namespace VessikClient::Testing;
using Vessik = VessikClient::VessikClient;
using State = Vessik::State;

namespace {

// The lookup's result is dereferenced, so type must be a name that the message table knows.
int Code(const char* type) {
    return *Tarsk::Messages::MessageCodes::CodeOf(type);
}

// An aggregate, so that tests can write {400, 300, 100} for handshake, reply and retry pause in
// that order.
struct Limits {
    int handshakeMs = 1000;
    int replyMs = 1000;
    int retrySleepMs = 10;
};

ClientOptions Options(Limits limits) {
    ClientOptions options;
    options.handshakeMs = limits.handshakeMs;
    options.replyMs = limits.replyMs;
    options.retrySleepMs = limits.retrySleepMs;
    options.connection.limits = {500, 500, 1000};
    // "Game-Server" is the peer on loopback.
    options.connection.resolver = [](const std::string&, auto done) {
        // A null exception pointer means success here; the unknown-host case below passes a real
        // one with an empty address list.
        done(nullptr, {asio::ip::make_address("127.0.0.1")});
    };
    return options;
}

// The host is written with capitals on purpose: FirstUpgrade expects it as "game-server".
// outputBufferSize is also the number of latest requests that the tests expect to be resent after
// a break.
std::unique_ptr<Vessik> MakeClient(unsigned short port, Limits limits = {}, int outputBufferSize = 2,
                                   bool encrypted = false,
                                   std::optional<std::vector<Bytes>> pins = std::nullopt) {
    return std::make_unique<Vessik>("Game-Server", port, encrypted, std::move(pins), "/", outputBufferSize,
                                    Options(limits));
}

void Login(Vessik& client, int requestNo = 1) {
    client.SendRequest(Code("LoginRequest"), requestNo, {});
}

// Takes what is queued at this moment and does not wait, so a test has to wait for its frames or
// for a state first.
std::vector<Frame> PollAll(Vessik& client) {
    std::vector<Frame> frames;
    while (auto frame = client.PollNextFrame())
        frames.push_back(std::move(*frame));
    return frames;
}

// Polls until a frame with this request number has come in; every frame polled is kept in polled.
std::optional<Frame> WaitForReply(Vessik& client, int requestNo, std::vector<Frame>& polled, int ms = 5000) {
    // Searches everything polled so far, not just the new frames, so a reply that an earlier wait
    // picked up is still found.
    const auto find = [&]() -> std::optional<Frame> {
        for (const auto& frame : polled)
            if (frame.requestNo == requestNo) return frame;
        return std::nullopt;
    };
    WaitFor(
        [&] {
            while (auto frame = client.PollNextFrame())
                polled.push_back(std::move(*frame));
            return find().has_value();
        },
        ms);
    // Searched once more after the wait: a timeout gives an empty optional, which fails the
    // caller's ASSERT_TRUE.
    return find();
}

std::vector<int> Seqs(const std::vector<nlohmann::json>& frames) {
    std::vector<int> seqs;
    for (const auto& frame : frames)
        seqs.push_back(frame["seq"].get<int>());
    return seqs;
}

// In seconds, as the peer logged it, hence the division of millisecond limits by 1000.0 in the
// comparisons. at() throws if the peer has not logged that many upgrades yet.
double UpgradeTime(const BackendPeer& peer, std::size_t index) {
    return peer.Log("upgrade").at(index)["t"].get<double>();
}

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A first upgrade carries no session headers. Comparing the raw bytes pins the order, letter case
// and line ends of the headers as well as their values.
const std::string FirstUpgrade =
    "GET / HTTP/1.1\r\nhost: game-server\r\nconnection: upgrade\r\nupgrade: vessik\r\n\r\n";

} // namespace

TEST(VessikClientTest, UpgradeBytesAndTheResumedSession) {
    // The login reply and 16 notices make 17 frames, so the peer drops the connection just after
    // the last one, and the resume has to report 17 as the last number received.
    START_BACKEND_PEER(peer, {"--notices-after-login", "16", "--drop-after-out", "17"});
    auto client = MakeClient(peer.port());
    client->Start();
    Login(*client);
    ASSERT_TRUE(WaitFor([&] { return peer.Upgrades() >= 2; }));
    const auto upgrades = peer.Log("upgrade");
    EXPECT_EQ(upgrades[0]["raw"], FirstUpgrade);
    const std::string session = upgrades[0]["session"];
    // The upgrade is expected in lower case, values included, so an id with capitals could not
    // come back unchanged in the comparison below.
    EXPECT_EQ(session, Engine::Text::ToLowerInvariant(session));
    EXPECT_EQ(upgrades[1]["raw"],
              "GET / HTTP/1.1\r\nhost: game-server\r\nconnection: upgrade\r\nupgrade: vessik\r\n"
              "vessik-session: " +
                  session + "\r\nvessik-last-seq-received: 17\r\n\r\n");
    EXPECT_EQ(upgrades[1]["session"], session);
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::CONNECTED; }));
    const auto frames = PollAll(*client);
    ASSERT_EQ(frames.size(), 17u);
    EXPECT_EQ(frames[0].code, Code("LoginReply"));
    EXPECT_EQ(frames[0].requestNo, 1);
    EXPECT_EQ(frames[16].sequenceNo, 17);
}

TEST(VessikClientTest, NumberingAndResend) {
    START_BACKEND_PEER(peer, {"--refuse", "1", "--reply", "GibXpRequest=GibXpReply@200", "--reply",
                              "JoinDuelsQueueRequest=JoinDuelsQueueReply@500", "--reply",
                              "LeaveDuelsQueueRequest=LeaveDuelsQueueReply"});
    // The peer's delays are chosen around the 300 ms reply limit: the first reply at 200 ms is in
    // time, the JoinDuelsQueueReply at 500 ms is late.
    const Limits limits{400, 300, 100};
    auto client = MakeClient(peer.port(), limits, 2);
    std::vector<Frame> polled;

    // Written while connecting: goes out right after the upgrade. The 503 keeps the client connecting
    // past the reply limit; the reply, delayed by less than the limit, causes no reconnection.
    client->Start();
    client->SendRequest(Code("GibXpRequest"), 1, {});
    EXPECT_EQ(client->GetState(), State::CONNECTING);
    ASSERT_TRUE(WaitForReply(*client, 1, polled));
    ASSERT_EQ(peer.Upgrades(), 2u);
    // The gap must reach the 400 ms handshake limit, although the retry pause is only 100 ms.
    EXPECT_GE(UpgradeTime(peer, 1) - UpgradeTime(peer, 0), limits.handshakeMs / 1000.0);
    // The refused attempt counts as connection 1, so the request arrives on connection 2.
    EXPECT_EQ(Seqs(peer.In(2)), std::vector<int>{1});
    // Waits 400 ms, longer than the reply limit, to show that the answered request left no limit
    // running.
    Sleep(limits.replyMs + 100);
    EXPECT_EQ(peer.Upgrades(), 2u);
    EXPECT_EQ(client->GetState(), State::CONNECTED);
    EXPECT_EQ(client->inFlightRequests(), 0);

    // Three requests written while connecting, with a buffer of 2: all go out, in order.
    peer.Command("refuse 1");
    // Sent after "refuse 1", so that the reconnection is the one refused. Connection 3 then holds
    // the client in CONNECTING for the handshake limit, which leaves time to write three requests
    // before connection 4 is accepted.
    peer.Command("drop");
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::CONNECTING; }));
    for (int requestNo : {2, 3, 4})
        client->SendRequest(Code("JoinDuelsQueueRequest"), requestNo, {});
    EXPECT_EQ(client->inFlightRequests(), 3);
    ASSERT_TRUE(WaitFor([&] { return peer.In(4).size() >= 3; }));
    EXPECT_EQ(Seqs(peer.In(4)), (std::vector<int>{2, 3, 4})) << "the answered request 1 is not resent";

    // The replies come later than the limit: after the break only the last two written are
    // resent, with their numbers; the peer answers each request once.
    for (int requestNo : {2, 3, 4})
        ASSERT_TRUE(WaitForReply(*client, requestNo, polled)) << requestNo;
    // Connections 1 and 3 were refused, 2 was dropped on command and 4 ended at the reply limit,
    // which makes the resend happen on connection 5.
    ASSERT_GE(peer.Upgrades(), 5u);
    const auto resent = peer.In(5);
    // With a buffer of 2, request 2 has been pushed out by 3 and 4. Its reply still has to arrive,
    // since the peer had already received it on connection 4.
    EXPECT_EQ(Seqs(resent), (std::vector<int>{3, 4}));
    for (const auto& frame : resent)
        EXPECT_TRUE(frame["duplicate"].get<bool>());
    std::map<int, int> replies;
    // Replies that the peer repeats after a reconnection are marked as resent and left out, so the
    // count shows how often each request was really answered.
    for (const auto& frame : peer.Log("out"))
        if (!frame.value("resent", false)) ++replies[frame["req"].get<int>()];
    EXPECT_EQ(replies, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(client->inFlightRequests(), 0);

    // A request answered before a break is not resent after it; numbers go on.
    client->SendRequest(Code("LeaveDuelsQueueRequest"), 5, {});
    ASSERT_TRUE(WaitForReply(*client, 5, polled));
    // Taken before the drop, because the state may still read CONNECTED from the old connection
    // just after the command. Only a higher count together with CONNECTED proves the new one.
    const std::size_t before = peer.Upgrades();
    peer.Command("drop");
    ASSERT_TRUE(WaitFor([&] { return peer.Upgrades() > before && client->GetState() == State::CONNECTED; }));
    const int conn = peer.Log("upgrade").back()["conn"];
    client->SendRequest(Code("LeaveDuelsQueueRequest"), 6, {});
    ASSERT_TRUE(WaitForReply(*client, 6, polled));
    // A single frame numbered 6 shows both things at once: 5 was not resent, and the numbering did
    // not start again.
    EXPECT_EQ(Seqs(peer.In(conn)), std::vector<int>{6});

    // The same count from the client's side. A repeated reply would raise a count to 2, and a
    // notice would add a key 0, so the exact map rules out both.
    std::map<int, int> repliesPolled;
    for (const auto& frame : polled)
        ++repliesPolled[frame.requestNo];
    EXPECT_EQ(repliesPolled, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
}

TEST(VessikClientTest, AnUnsolicitedReplyFailsTheClientAndCanStillBePolled) {
    // The peer sends a reply to request 99, which the client never made.
    START_BACKEND_PEER(peer, {"--unsolicited"});
    auto client = MakeClient(peer.port());
    client->Start();
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::ERROR; }));
    const auto frames = PollAll(*client);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].requestNo, 99);
    // Ten times the 10 ms retry pause: a client that still retried would have connected again by
    // now.
    Sleep(100);
    EXPECT_EQ(peer.Upgrades(), 1u);
}

TEST(VessikClientTest, TwoRepliesInOneReadDisarmTheReplyLimit) {
    // Both replies are held back until the second request is in, so that they can arrive together.
    // If only the first of them were counted, the reply limit would stay armed.
    START_BACKEND_PEER(peer, {"--reply", "GibXpRequest=GibXpReply", "--hold-replies", "2"});
    const Limits limits{1000, 200, 10};
    auto client = MakeClient(peer.port(), limits);
    client->Start();
    // Both requests have to go out on a live connection, so the test waits for it before writing.
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::CONNECTED; }));
    client->SendRequest(Code("GibXpRequest"), 1, {});
    client->SendRequest(Code("GibXpRequest"), 2, {});
    std::vector<Frame> polled;
    ASSERT_TRUE(WaitForReply(*client, 2, polled));
    EXPECT_EQ(client->inFlightRequests(), 0);
    // 350 ms against a limit of 200 ms: a limit left armed would have ended the connection and
    // shown up as a second upgrade.
    Sleep(limits.replyMs + 150);
    EXPECT_EQ(peer.Upgrades(), 1u);
    EXPECT_EQ(client->GetState(), State::CONNECTED);
}

TEST(VessikClientTest, AReplyLaterThanTheLimitIsAnsweredOnceAfterTheReconnection) {
    // The reply is due at 350 ms but the limit is 200 ms, so the first connection ends before the
    // answer and the reply has to come over a later one.
    START_BACKEND_PEER(peer, {"--reply", "GibXpRequest=GibXpReply@350"});
    const Limits limits{1000, 200, 10};
    auto client = MakeClient(peer.port(), limits);
    client->Start();
    client->SendRequest(Code("GibXpRequest"), 1, {});
    std::vector<Frame> polled;
    ASSERT_TRUE(WaitForReply(*client, 1, polled));
    Sleep(100);
    PollAll(*client);
    EXPECT_GE(peer.Upgrades(), 2u);
    EXPECT_EQ(polled.size(), 1u);
    EXPECT_EQ(client->inFlightRequests(), 0);
    const auto again = peer.In(2);
    ASSERT_EQ(again.size(), 1u) << "the request is resent";
    // The resent request keeps its first number and is recognised by the peer as a duplicate,
    // which is how it avoids answering twice.
    EXPECT_EQ(again[0]["seq"], 1);
    EXPECT_TRUE(again[0]["duplicate"].get<bool>());
    // Counts the answers to request 1 that are not marked as resent; each comparison adds 0 or 1.
    int replies = 0;
    for (const auto& frame : peer.Log("out"))
        replies += frame["req"] == 1 && !frame.value("resent", false);
    EXPECT_EQ(replies, 1);
}

TEST(VessikClientTest, ARequestOutOfTheResendWindowKeepsTheReplyLimitAfterTheReconnection) {
    // Request 1 is never answered by itself; 2 and 3 push it out of the window of two and are answered.
    START_BACKEND_PEER(peer, {"--reply", "GibXpRequest=GibXpReply"});
    const Limits limits{1000, 200, 10};
    auto client = MakeClient(peer.port(), limits, 2);
    client->Start();
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::CONNECTED; }));
    client->SendRequest(Code("JoinDuelsQueueRequest"), 1, {});
    client->SendRequest(Code("GibXpRequest"), 2, {});
    client->SendRequest(Code("GibXpRequest"), 3, {});
    std::vector<Frame> polled;
    ASSERT_TRUE(WaitForReply(*client, 3, polled));
    // Request 1 is out of the resend buffer but still counts as in flight until its reply comes.
    EXPECT_EQ(client->inFlightRequests(), 1);

    // The limit ends the first connection; the next one has nothing to resend and still waits for 1.
    ASSERT_TRUE(WaitFor([&] { return peer.Upgrades() >= 2; }));
    // The third upgrade is the point of the test. Nothing is resent on the second connection, so
    // only the request still waiting can arm the limit there and end it.
    EXPECT_TRUE(WaitFor([&] { return peer.Upgrades() >= 3; }, 2000)) << "no reply limit after the reconnection";

    // Makes the peer answer the old request by message type, so the client can settle it without
    // having resent it.
    peer.Command("answer JoinDuelsQueueRequest JoinDuelsQueueReply");
    ASSERT_TRUE(WaitForReply(*client, 1, polled));
    EXPECT_EQ(client->inFlightRequests(), 0);
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::CONNECTED; }));
    // Counted only once the client is connected again, since breaks at the reply limit may have
    // gone on until the answer arrived. From here, with nothing in flight, the number must stand
    // still for 350 ms.
    const std::size_t upgrades = peer.Upgrades();
    Sleep(limits.replyMs + 150);
    EXPECT_EQ(peer.Upgrades(), upgrades);
}

// Runs each handshake variant against its own peer and client. The outcomes fall into three
// groups: connected, failed for good, or retried. The retry pause of 20 ms is far below the
// handshake limit of 300 ms, so the time between two upgrades tells which of the two the client
// waited for.
TEST(VessikClientTest, HandshakeOutcomes) {
    const Limits limits{300, 1000, 20};
    const double handshake = limits.handshakeMs / 1000.0;
    struct Case {
        std::string name;
        std::vector<std::string> flags;
        std::function<void(Vessik&, BackendPeer&)> check;
    };
    const std::vector<Case> cases = {
        {"400 fails at once",
         {"--bad-request"},
         [](Vessik& client, BackendPeer& peer) {
             ASSERT_TRUE(WaitFor([&] { return client.GetState() == State::ERROR; }));
             // Ten retry pauses without a second upgrade show that a 400 is final.
             Sleep(200);
             EXPECT_EQ(peer.Upgrades(), 1u);
         }},
        {"503 retries after the handshake limit",
         {"--refuse", "1"},
         [&](Vessik& client, BackendPeer& peer) {
             ASSERT_TRUE(WaitFor([&] { return client.GetState() == State::CONNECTED; }));
             EXPECT_GE(UpgradeTime(peer, 1) - UpgradeTime(peer, 0), handshake);
         }},
        {"upgrade value in capitals",
         {"--upgrade-value", "VESSIK"},
         [](Vessik& client, BackendPeer& peer) {
             ASSERT_TRUE(WaitFor([&] { return client.GetState() == State::CONNECTED; }));
             // One upgrade is enough: the value of the upgrade header is matched without regard to
             // case.
             EXPECT_EQ(peer.Upgrades(), 1u);
         }},
        {"status line in other letter case",
         {"--status-line", "HTTP/1.1 101 switching protocols"},
         [&](Vessik& client, BackendPeer& peer) {
             // Unlike the header value, the status line has to match in its letter case. This one
             // counts as no upgrade and is retried after the handshake limit.
             ASSERT_TRUE(WaitFor([&] { return peer.Upgrades() >= 2; }));
             EXPECT_GE(UpgradeTime(peer, 1) - UpgradeTime(peer, 0), handshake);
             EXPECT_EQ(client.GetState(), State::CONNECTING);
         }},
        {"101 without a session",
         {"--no-session"},
         [](Vessik& client, BackendPeer& peer) {
             // Two more attempts show that a missing session id is retried, not final as a 400 is.
             ASSERT_TRUE(WaitFor([&] { return peer.Upgrades() >= 3; }));
             EXPECT_NE(client.GetState(), State::CONNECTED);
         }},
        {"another session on resume",
         {"--other-session-on-resume", "--notices-per-connection", "1", "--drop-after-out", "1"},
         [](Vessik& client, BackendPeer& peer) {
             // The first connection delivers one notice and drops, so the second upgrade offers a
             // session. An answer with a different one ends the client after exactly two upgrades.
             ASSERT_TRUE(WaitFor([&] { return client.GetState() == State::ERROR; }));
             EXPECT_EQ(peer.Upgrades(), 2u);
             // The notice from the first connection can still be polled after the failure.
             EXPECT_EQ(PollAll(client).size(), 1u);
         }},
        {"silent peer",
         {"--silent"},
         [&](Vessik& client, BackendPeer& peer) {
             ASSERT_TRUE(WaitFor([&] { return peer.Upgrades() >= 2; }));
             EXPECT_GE(UpgradeTime(peer, 1) - UpgradeTime(peer, 0), handshake);
             EXPECT_EQ(client.GetState(), State::CONNECTING);
         }},
        {"frames in the 101's segment",
         {"--frames-with-101", "2"},
         [](Vessik& client, BackendPeer&) {
             // Written before the upgrade is answered. The two notices share a segment with the
             // 101, so bytes read past the end of the headers must be kept and parsed as frames 1
             // and 2; the login reply then follows as 3.
             Login(client);
             std::vector<Frame> polled;
             ASSERT_TRUE(WaitForReply(client, 1, polled));
             ASSERT_EQ(polled.size(), 3u);
             EXPECT_EQ(polled[0].sequenceNo, 1);
             EXPECT_EQ(polled[0].code, Code("NewModelAvailableNotice"));
             EXPECT_EQ(polled[1].sequenceNo, 2);
             EXPECT_EQ(polled[2].sequenceNo, 3);
             EXPECT_EQ(polled[2].code, Code("LoginReply"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        START_BACKEND_PEER(peer, c.flags);
        auto client = MakeClient(peer.port(), limits);
        client->Start();
        // An ASSERT inside check returns only from that lambda, so a failed case does not stop the
        // ones after it.
        c.check(*client, peer);
    }
}

// Each failed attempt says why, while the client goes on retrying; an upgrade clears it.
TEST(VessikClientTest, TheLastFailureSaysWhyTheAttemptFailed) {
    const Limits limits{300, 1000, 20};
    // Declared before the listeners, so that it is destroyed after them.
    IoThread servers;
    PlainListener closing(servers.io(), "127.0.0.1", 0, 16, [](std::shared_ptr<asio::ip::tcp::socket> socket) {
        std::error_code ignored;
        socket->close(ignored);
    });
    unsigned short closedPort = 0;
    {
        // Binds a port chosen by the system and gives it up at the end of the scope. Connecting to
        // that port is then refused.
        PlainListener gone(servers.io(), "127.0.0.1", 0, 16, [](auto) {});
        closedPort = gone.port();
    }
    struct Case {
        std::string name;
        std::vector<std::string> flags; // a peer with these flags, else `port`
        unsigned short port;
        bool unknownHost;
        ConnectProblem problem;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"a closed port", {}, closedPort, false, ConnectProblem::Refused, "refused"},
        {"an unknown host", {}, closedPort, true, ConnectProblem::HostNotFound, "Host not found"},
        {"another protocol", {"--status-line", "HTTP/1.1 200 OK"}, 0, false, ConnectProblem::NotUpgraded,
         "answered the upgrade with \"HTTP/1.1 200 OK\""},
        {"a refused upgrade", {"--bad-request"}, 0, false, ConnectProblem::NotUpgraded,
         "refused the upgrade with \"HTTP/1.1 400 Bad Request\""},
        {"a close without an answer", {}, closing.port(), false, ConnectProblem::NotUpgraded,
         "the connection without answering the upgrade"},
        {"a silent peer", {"--silent"}, 0, false, ConnectProblem::TimedOut, "no answer to the upgrade in 300 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Optional because several cases need no Python peer. START_BACKEND_PEER always declares
        // one, so its check for skip or failure is written out here.
        std::optional<BackendPeer> peer;
        if (!c.flags.empty()) {
            peer.emplace(c.flags);
            if (!peer->started()) {
                if (PeerRequired()) FAIL() << "backend peer: " << peer->failure();
                GTEST_SKIP() << "the backend peer needs Debian's python3 with python3-protobuf";
            }
        }
        ClientOptions options = Options(limits);
        if (c.unknownHost)
            options.connection.resolver = [](const std::string&, auto done) {
                // Reports the failure the way a resolver would, with an exception and no
                // addresses; its text has to show up in the detail.
                done(std::make_exception_ptr(Engine::IOException("Host not found (authoritative)")), {});
            };
        Vessik client("Game-Server", peer ? peer->port() : c.port, false, std::nullopt, "/", 2, options);
        EXPECT_EQ(client.LastFailure().problem, ConnectProblem::None);
        client.Start();
        // The client may be retrying already, so the test waits for a recorded failure and not for
        // a state.
        ASSERT_TRUE(WaitFor([&] { return client.LastFailure().problem != ConnectProblem::None; }));
        const auto failure = client.LastFailure();
        EXPECT_EQ(failure.problem, c.problem) << failure.detail;
        // Only a part of the detail is compared. The 300 ms in the silent peer's text is the
        // handshake limit set above.
        EXPECT_NE(failure.detail.find(c.detail), std::string::npos) << failure.detail;
    }
    START_BACKEND_PEER(refusing, {"--refuse", "1"});
    auto client = MakeClient(refusing.port(), limits);
    client->Start();
    // The 503 keeps the client connecting for the 300 ms handshake limit, which gives this wait
    // time to see the failure before the next upgrade clears it.
    ASSERT_TRUE(WaitFor([&] { return client->LastFailure().problem == ConnectProblem::NotUpgraded; }));
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::CONNECTED; }));
    EXPECT_EQ(client->LastFailure().problem, ConnectProblem::None) << "the upgrade cleared it";
}

TEST(VessikClientTest, ASessionIdWithALineBreakFailsTheUpgrade) {
    START_BACKEND_PEER(peer, {"--session-prefix", "a\rinjected: yes\r"});
    auto client = MakeClient(peer.port(), {300, 1000, 5});
    client->Start();
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::ERROR; }, 3000));
    // The first attempt and ten retries. The pauses grow by 5 ms each, 5 + 10 + ... + 50 = 275 ms
    // in all, well within the three seconds.
    EXPECT_EQ(peer.Upgrades(), 11u);
    // None of the eleven requests has a session header: an id with a carriage return is never
    // taken over, so its text cannot turn up as a header line in a later upgrade.
    for (const auto& upgrade : peer.Log("upgrade"))
        EXPECT_EQ(upgrade["raw"], FirstUpgrade);
}

TEST(VessikClientTest, RetriesWithGrowingPausesThenFails) {
    IoThread servers;
    // The accept callback runs on the server's thread while the test reads the list.
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> accepted;
    PlainListener listener(servers.io(), "127.0.0.1", 0, 16,
                           [&](std::shared_ptr<asio::ip::tcp::socket> socket) {
                               std::lock_guard lock(mutex);
                               accepted.push_back(std::chrono::steady_clock::now());
                               std::error_code ignored;
                               socket->close(ignored);
                           });
    const Limits limits{1000, 1000, 20};
    auto client = MakeClient(listener.port(), limits);
    client->Start();
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == State::ERROR; }, 10000));
    // An eleventh pause would last 220 ms, so a further attempt would have arrived within these
    // 300 ms. The lock is taken only afterwards, because holding it would block the callback.
    Sleep(300);
    std::lock_guard lock(mutex);
    ASSERT_EQ(accepted.size(), 11u);
    // Pause i lasts at least i times 20 ms: 20 ms before the second attempt, 200 ms before the
    // last. The 2 ms of slack are there because the times are taken at the accept, not in the
    // client.
    for (std::size_t i = 1; i < accepted.size(); ++i)
        EXPECT_GE(accepted[i] - accepted[i - 1],
                  std::chrono::milliseconds(static_cast<int>(i) * limits.retrySleepMs - 2))
            << "pause " << i;
}

TEST(VessikClientTest, ASuccessfulUpgradeSetsTheRetriesBack) {
    // Each connection is upgraded, gets one notice and is dropped. Fifteen upgrades are more than
    // the eleven attempts after which a client without any success gives up, so reaching them
    // proves that the count starts again.
    START_BACKEND_PEER(peer, {"--notices-per-connection", "1", "--drop-after-out", "1"});
    auto client = MakeClient(peer.port(), {1000, 1000, 5});
    client->Start();
    bool failed = false;
    EXPECT_TRUE(WaitFor(
        [&] {
            // Remembered, so that an error ends the wait at once instead of after 15 seconds.
            failed = failed || client->GetState() == State::ERROR;
            return failed || peer.Upgrades() >= 15;
        },
        15000));
    EXPECT_FALSE(failed);
}

namespace {
class ClientWithHeaders : public Vessik {
public:
    using Vessik::VessikClient;
    // Stops the client while this class still exists. In the base destructor a virtual call would
    // no longer reach the GetExtraHeaders override below.
    ~ClientWithHeaders() override { Dispose(); }

protected:
    // Capitals in name and value on purpose: the upgrade must carry "x-client: test".
    Engine::OrderedMap<std::string, std::string> GetExtraHeaders() override { return {{"X-Client", "Test"}}; }
};
} // namespace

TEST(VessikClientTest, AMalformedHeaderReconnectsWithTheSession) {
    START_BACKEND_PEER(peer, {"--malformed"});
    ClientWithHeaders client("Game-Server", peer.port(), false, std::nullopt, "/", 2, Options({}));
    client.Start();
    Login(client);
    ASSERT_TRUE(WaitFor([&] { return peer.Upgrades() >= 2 && client.GetState() == State::CONNECTED; }));
    const auto upgrades = peer.Log("upgrade");
    EXPECT_EQ(upgrades[0]["raw"],
              std::string("GET / HTTP/1.1\r\nhost: game-server\r\nconnection: upgrade\r\nupgrade: vessik\r\n"
                          "x-client: test\r\n\r\n"));
    // The session headers come before the extra ones, and the last number received is 1: the
    // malformed header costs the connection, but neither the session nor the frame that came
    // before it.
    EXPECT_EQ(upgrades[1]["raw"],
              "GET / HTTP/1.1\r\nhost: game-server\r\nconnection: upgrade\r\nupgrade: vessik\r\n"
              "vessik-session: " +
                  upgrades[0]["session"].get<std::string>() +
                  "\r\nvessik-last-seq-received: 1\r\nx-client: test\r\n\r\n");
    EXPECT_EQ(upgrades[1]["session"], upgrades[0]["session"]);
}

TEST(VessikClientTest, LifeCycle) {
    START_BACKEND_PEER(peer, {"--notices-after-login", "3"});
    auto client = MakeClient(peer.port());
    EXPECT_EQ(client->GetState(), State::IDLE);
    client->Start();
    // A client can be started only once.
    EXPECT_THROW(client->Start(), Engine::ArgumentException);

    // Refused before anything changes: the next frame still gets number 1.
    try {
        // One byte more than fits into a frame beside its fixed part, so this is the smallest
        // payload that must be refused.
        client->SendRequest(Code("LoginRequest"), 1,
                            Bytes(FrameCodec::MAX_LENGTH - FrameCodec::FIXED_LENGTH + 1));
        ADD_FAILURE() << "an oversize payload was taken";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "frame payload too long");
    }
    EXPECT_THROW(client->SendNotification(4096, {}), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(client->inFlightRequests(), 0);
    Login(*client);
    // The login reply and three notices make four frames. The log shows only that they were sent,
    // hence the pause further down, which lets the client read them before Dispose.
    ASSERT_TRUE(WaitFor([&] { return peer.Log("out").size() >= 4 && client->inFlightRequests() == 0; }));
    EXPECT_EQ(Seqs(peer.In(1)), std::vector<int>{1});
    Sleep(100);

    client->Dispose();
    EXPECT_EQ(client->GetState(), State::ERROR);
    // After Dispose a notification is accepted without an exception but goes nowhere; the peer's
    // log still holds just the login.
    client->SendNotification(Code("LoginRequest"), {});
    EXPECT_TRUE(WaitFor([&] { return !peer.Log("closed").empty(); }));
    Sleep(100);
    EXPECT_EQ(peer.Log("in").size(), 1u);
    EXPECT_EQ(peer.Upgrades(), 1u);
    // Dispose closes the connection but keeps the received frames for polling.
    EXPECT_EQ(PollAll(*client).size(), 4u);
    EXPECT_EQ(client->GetState(), State::ERROR);
}

TEST(VessikClientTest, TlsEndToEnd) {
    const auto leaf = MakeIdentity({"game-server", {"game-server"}});
    const auto dir =
        std::filesystem::temp_directory_path() / ("ktvr_backend_tls_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "leaf.pem") << ToPem(leaf.certificate.get());
    std::ofstream(dir / "key.pem") << ToPem(leaf.key.get());
    // The pin is made from the certificate's own key, so the client can accept this certificate
    // without a known issuer.
    const std::vector<Bytes> pins{KeyPin(leaf.certificate.get())};
    {
        START_BACKEND_PEER(peer,
                           {"--cert", (dir / "leaf.pem").string(), "--key", (dir / "key.pem").string()});
        auto client = MakeClient(peer.port(), {}, 2, true, pins);
        client->Start();
        Login(*client);
        std::vector<Frame> polled;
        ASSERT_TRUE(WaitForReply(*client, 1, polled));
        EXPECT_EQ(polled[0].code, Code("LoginReply"));
        // The same bytes as without TLS: encryption changes nothing in the upgrade itself.
        EXPECT_EQ(peer.Log("upgrade").at(0)["raw"], FirstUpgrade);
    }
    {
        // The peer speaks TLS 1.1 at most, which the client must not accept. The retry pause is
        // cut to 2 ms so that the attempts are used up quickly.
        START_BACKEND_PEER(peer, {"--cert", (dir / "leaf.pem").string(), "--key", (dir / "key.pem").string(),
                                  "--tls-max", "1.1"});
        auto client = MakeClient(peer.port(), {1000, 1000, 2}, 2, true, pins);
        client->Start();
        EXPECT_TRUE(WaitFor([&] { return client->GetState() == State::ERROR; }, 10000));
        // The TLS handshake fails before any request is written, so the peer logs no upgrade at
        // all.
        EXPECT_EQ(peer.Upgrades(), 0u);
    }
    std::filesystem::remove_all(dir);
}

// A load test: notices arrive steadily and the peer keeps dropping the connection while 300
// requests go through. Each reply has to arrive exactly once and the frame numbers have to keep
// rising across the reconnections.
TEST(VessikClientTest, ConcurrentRequestsNoticesAndDrops) {
    START_BACKEND_PEER(peer,
                       {"--reply", "GibXpRequest=GibXpReply", "--push-ms", "2", "--drop-after-out", "25"});
    constexpr int BufferSize = 4;
    constexpr int Requests = 300;
    auto client = MakeClient(peer.port(), {2000, 2000, 5}, BufferSize);
    client->Start();
    std::map<int, int> replies;
    int sent = 0;
    std::int32_t lastSeq = 0;
    bool ordered = true;
    bool failed = false;
    const bool done = WaitFor(
        [&] {
            // At most four requests are in flight, as many as the buffer holds. With more, an
            // unanswered one could drop out of the resend window and, if lost in a break, never be
            // answered.
            while (sent < Requests && client->inFlightRequests() < BufferSize)
                client->SendRequest(Code("GibXpRequest"), ++sent, {});
            while (auto frame = client->PollNextFrame()) {
                // Strictly greater than the last number, so a frame repeated after a resume is
                // caught as well as one out of order.
                ordered = ordered && frame->sequenceNo > lastSeq;
                lastSeq = frame->sequenceNo;
                // Notices carry request number 0 and are left out of the count.
                if (frame->requestNo != 0) ++replies[frame->requestNo];
            }
            failed = failed || client->GetState() == State::ERROR;
            return failed || static_cast<int>(replies.size()) == Requests;
        },
        60000);
    EXPECT_TRUE(done);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(ordered) << "a frame was delivered twice or out of order";
    EXPECT_EQ(static_cast<int>(replies.size()), Requests);
    for (const auto& [requestNo, count] : replies)
        EXPECT_EQ(count, 1) << requestNo;
    EXPECT_GE(peer.Upgrades(), 3u) << "the peer dropped the connection along the way";
}

TEST(VessikClientTest, PinSetsComeFromSettings) {
    const auto root =
        std::filesystem::temp_directory_path() / ("ktvr_backend_pins_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "settings");
    const auto write = [&](const std::string& text) {
        std::ofstream(root / "settings" / "BackendPins.json") << text;
        // The pin sets are reloaded after each write, so that the next accessor works from the new
        // text.
        Vessik::ReloadPins();
    };
    Engine::Resources::SetRoot(root);
    const std::string digest(64, 'a');
    // The second digest mixes capital and small hex digits, and both must be read alike. Its byte
    // 15 is the "FF" that closes the first half.
    write(R"({"PRODUCTION_PINS": [")" + digest +
          R"(", "00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff"],
              "DEVELOPMENT_PINS": [], "CHINA_DEVELOPMENT_PINS": []})");
    ASSERT_EQ(Vessik::PRODUCTION_PINS().size(), 2u);
    EXPECT_EQ(Vessik::PRODUCTION_PINS()[0], Bytes(32, 0xAA));
    EXPECT_EQ(Vessik::PRODUCTION_PINS()[1][15], 0xFF);
    EXPECT_TRUE(Vessik::DEVELOPMENT_PINS().empty());

    // Each entry breaks one rule: too short, a wrong digit at the right length, a number in place
    // of a string, a missing array, and text that is no JSON object. The index in the message is
    // that of the bad element, so "abc" after a good digest is [1].
    const std::vector<std::pair<std::string, std::string>> malformed = {
        {R"({"PRODUCTION_PINS": [], "DEVELOPMENT_PINS": [")" + digest +
             R"(", "abc"], "CHINA_DEVELOPMENT_PINS": []})",
         "settings/BackendPins: DEVELOPMENT_PINS[1] is not a 64-hex-digit SHA-256 digest"},
        {R"({"PRODUCTION_PINS": [], "DEVELOPMENT_PINS": [], "CHINA_DEVELOPMENT_PINS": [")" +
             std::string(63, 'a') + R"(g"]})",
         "settings/BackendPins: CHINA_DEVELOPMENT_PINS[0] is not a 64-hex-digit SHA-256 digest"},
        {R"({"PRODUCTION_PINS": [7], "DEVELOPMENT_PINS": [], "CHINA_DEVELOPMENT_PINS": []})",
         "settings/BackendPins: PRODUCTION_PINS[0] is not a 64-hex-digit SHA-256 digest"},
        {R"({"PRODUCTION_PINS": []})", "settings/BackendPins: DEVELOPMENT_PINS is not an array"},
        {"[", "settings/BackendPins is not a JSON object"},
    };
    for (const auto& [text, message] : malformed) {
        write(text);
        try {
            // Asks for the production set even where the mistake is in another one: the settings
            // are checked as a whole.
            Vessik::PRODUCTION_PINS();
            ADD_FAILURE() << text;
        } catch (const Engine::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }

    // The shipped settings configure no digest.
    Engine::Resources::SetRoot(std::filesystem::path(KTVR_SOURCE_DIR) / "assets");
    Vessik::ReloadPins();
    EXPECT_TRUE(Vessik::PRODUCTION_PINS().empty());
    EXPECT_TRUE(Vessik::DEVELOPMENT_PINS().empty());
    EXPECT_TRUE(Vessik::CHINA_DEVELOPMENT_PINS().empty());
    // The root and the pins are shared by the whole process, so they are set back before the
    // directory goes.
    Engine::Resources::SetRoot("");
    Vessik::ReloadPins();
    std::filesystem::remove_all(root);
}

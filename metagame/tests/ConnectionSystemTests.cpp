/*
 * Drives the connection system against scripted clients, with frames and time moved on by hand.
 * The usual path is Build, then SignIn, which connects and answers the login; requests then
 * collect in the client's sent list, and queued replies or pushed notices are handled in the next
 * frame. The login takes request number 2, so the first request after it is number 3, which is why
 * replies are queued with that number. Log lines and the overlay counters show what a user or a
 * log reader would notice.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/DebugConsole.h"
#include "game/debug/DebugCommands.h"
#include "metagame/connection/BackendException.h"
#include "metagame/tests/support/ConnectionTestContext.h"

namespace {

using namespace Tarsk::Systems;
using Tarsk::Connection::BackendException;
using State = VessikClient::Client::State;

using Tarsk::Testing::FailureOf;

class Connection : public Tarsk::Testing::ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    }
    // The platform is a setting of the whole process and one test changes it, so it is put back
    // here for whatever runs next.
    void TearDown() override {
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        ConnectionTest::TearDown();
    }
    // An answer stored under a reply's descriptor makes the simulator answer such requests, so
    // they never reach the client. The function builds a new message for each request.
    void AnswerMinigameBegin() {
        simulator->answers[MinigameBeginReply::descriptor()] = [] {
            auto reply = std::make_unique<MinigameBeginReply>();
            reply->add_preys()->set_prey_model_id("boar");
            return reply;
        };
    }
};

TEST_F(Connection, RequestsAreNumberedFromTwoAndSimulatedOnesTakeNoNumber) {
    AnswerMinigameBegin();
    Build();
    SignIn();
    auto minigame = system->SendRequestAsync<MinigameBeginReply>(MinigameBeginRequest());
    system->SendRequest<GetEventsReply>(GetEventsRequest());
    auto simulated = system->SendRequestAsync<MinigameBeginReply>(MinigameBeginRequest());
    system->SendRequest<GetShopOfferReply>(GetShopOfferRequest());
    std::vector<int> numbers;
    std::vector<int> codes;
    for (const auto& frame : Client().sent) {
        numbers.push_back(frame.requestNo);
        codes.push_back(frame.code);
    }
    // Login, events and shop offer take 2, 3 and 4. The two simulated requests, one before and one
    // between them, leave no gap in the numbers.
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(codes, (std::vector<int>{0, 121, 62}));
}

TEST_F(Connection, NumbersStartAgainAtTwoAfterTheLargest) {
    Build();
    SignIn();
    // The next number is then 2147483647, the largest int. The one after it must be 2 again
    // instead of overflowing.
    system->SetRequestIdForTests(2147483646);
    for (int i = 0; i < 3; ++i) system->SendRequest<GetEventsReply>(GetEventsRequest());
    const auto& sent = Client().sent;
    // The login sent by SignIn is entry 0, so the three requests start at index 1.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].requestNo, 2147483647);
    EXPECT_EQ(sent[2].requestNo, 2);
    EXPECT_EQ(sent[3].requestNo, 3);
}

TEST_F(Connection, RepliesReachTheirCallerAndPermanentListenersNoticesOnlyPermanentOnes) {
    Build();
    SignIn();
    std::vector<std::string> calls;
    system->Register<GetEventsReply>([&](const GetEventsReply&) { calls.push_back("permanent1"); });
    // A listener registered with true behaves here like the one registered without it: both stay
    // after a reply.
    system->Register<GetEventsReply>([&](const GetEventsReply&) { calls.push_back("permanent2"); }, true);
    system->SendRequest<GetEventsReply>(GetEventsRequest(), [&](const GetEventsReply&) { calls.push_back("three"); });
    system->SendRequest<GetEventsReply>(GetEventsRequest(), [&](const GetEventsReply&) { calls.push_back("four"); });
    // Number 3 belongs to the first request. The permanent listeners run before its caller, in the
    // order they were registered, and the caller of number 4 hears nothing.
    Client().Queue(GetEventsReply(), 3);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"permanent1", "permanent2", "three"}));

    calls.clear();
    auto waiting = system->SendRequestAsync<GetEventsReply>(GetEventsRequest());
    // A notice answers no request, so the callers of 4 and 5 go on waiting even though the message
    // type is the one they want.
    Client().PushNotice(GetEventsReply());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"permanent1", "permanent2"}));
    EXPECT_FALSE(waiting.IsCompleted());
    // The replies arrive in reverse order, 5 before 4, and still find their callers, because the
    // number decides and not the order of sending.
    Client().Queue(GetEventsReply(), 5);
    Client().Queue(GetEventsReply(), 4);
    Frames(1);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(calls.back(), "four");
}

TEST_F(Connection, ASimulatedReplyArrivesAfterAFifthOfASecondOfUnscaledTime) {
    AnswerMinigameBegin();
    Build();
    SignIn();
    int seen = 0;
    system->Register<MinigameBeginReply>([&](const MinigameBeginReply& r) { seen += r.preys_size(); });
    for (float scale : {1.0f, 0.0f}) {
        // A scale of 0 would freeze a timer that runs on scaled time; the reply must come after
        // the same number of frames in both rounds.
        Engine::Time::SetTimeScale(scale);
        seen = 0;
        Tarsk::Testing::ScriptedClient& client = Client();
        const std::size_t sent = client.sent.size();
        auto begin = system->SendRequestAsync<MinigameBeginReply>(MinigameBeginRequest());
        EXPECT_EQ(seen, 1) << "the permanent listener runs inside the call";
        EXPECT_EQ(client.sent.size(), sent);
        // 19 frames of 0.01 s make 0.19 s, just short of the delay; the 20th reaches 0.2 s.
        Frames(19, 0.01f);
        EXPECT_FALSE(begin.IsCompleted()) << scale;
        Frames(1, 0.01f);
        ASSERT_TRUE(begin.IsCompletedSuccessfully()) << scale;
        EXPECT_EQ(begin.Result().preys(0).prey_model_id(), "boar");
    }
    // The loop leaves the scale at 0, so it is set back before the next part.
    Engine::Time::SetTimeScale(1);
    Engine::CancellationTokenSource cancel;
    auto cancelled = system->SendRequestAsync<MinigameBeginReply>(MinigameBeginRequest(), cancel.Token());
    Frames(10, 0.01f);
    // Cancelled after 0.1 s, half the delay, so the wait ends as cancelled and not with the
    // simulated reply.
    cancel.Cancel();
    Frames(1, 0.01f);
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(Connection, SendingBeforeConnectingFailsButASimulatedAnswerStillComes) {
    AnswerMinigameBegin();
    Build();
    // The plain call throws directly, while the async one returns a task that carries the same
    // failure.
    EXPECT_THROW(system->SendRequest<GetEventsReply>(GetEventsRequest()), Engine::InvalidOperationException);
    auto waiting = system->SendRequestAsync<GetEventsReply>(GetEventsRequest());
    EXPECT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.Result(), Engine::InvalidOperationException);
    EXPECT_TRUE(clients.empty());
    // A simulated answer needs no client, so it works before any connection. 25 frames of 0.01 s
    // go past its delay of 0.2 s.
    auto simulated = system->SendRequestAsync<MinigameBeginReply>(MinigameBeginRequest());
    Frames(25, 0.01f);
    EXPECT_TRUE(simulated.IsCompletedSuccessfully());
}

TEST_F(Connection, SignsInWithTheStoredOrTheDevelopmentAuthId) {
    struct Case {
        bool isDev;
        bool overrideId;
        std::string configId;
        std::string expected;
    };
    // The configured id is used when the build is a development one, the override is on and the id
    // is not empty. The last three cases each break one of these conditions and fall back to the
    // stored id.
    const std::vector<Case> cases{
        {true, true, "dev-auth-19c2", "dev-auth-19c2"},
        {true, true, "", "stored-auth-7f3a"},
        {true, false, "dev-auth-19c2", "stored-auth-7f3a"},
        {false, true, "dev-auth-19c2", "stored-auth-7f3a"},
    };
    for (const Case& c : cases) {
        // Rebuilds the fixture by hand for each case. Prefs, settings and config are filled in
        // afterwards, as they belong to the new set-up.
        TearDown();
        SetUp();
        Engine::Prefs::SetString("ktvr_auth_id", "stored-auth-7f3a");
        settings->isDev = c.isDev;
        config->overrideAuthId = c.overrideId;
        config->authId = c.configId;
        Build();
        LoginReply reply;
        reply.set_auth_id("reply-auth-55e0");
        SignIn(reply);
        auto logins = Client().SentOf<LoginRequest>();
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0]->auth_id(), c.expected) << c.isDev << c.overrideId << c.configId;
    }
    // The id from the sign-in reply has replaced the stored one.
    EXPECT_EQ(Engine::Prefs::GetString("ktvr_auth_id"), "reply-auth-55e0");
    // The next sign-in of the same run sends what the backend gave.
    config->overrideAuthId = false;
    SignIn();
    EXPECT_EQ(Client().SentOf<LoginRequest>()[0]->auth_id(), "reply-auth-55e0");
}

TEST_F(Connection, TheSignInDescribesTheDeviceAndPlatform) {
    struct Case {
        Engine::RuntimePlatform running;
        Platform platform;
        Store store;
    };
    Engine::SystemInfo::SetDeviceModel("Phone 9");
    Engine::SystemInfo::SetOperatingSystem("TestOS 3");
    Engine::SystemInfo::SetSystemMemorySize(3072);
    Engine::SystemInfo::SetGraphicsMemorySize(512);
    Engine::SystemInfo::SetGraphicsShaderLevel(45);
    Engine::SystemInfo::SetProcessorFrequency(2400);
    Engine::SystemInfo::SetProcessorCount(8);
    Engine::Screen::SetResolution(1280, 720);
    Build();
    // One system signs in four times while the platform changes in between, so the platform must
    // be read at sign-in and not kept from Build. The Linux player counts as OTHER and shares the
    // mock store with the editor.
    for (const Case& c : {Case{Engine::RuntimePlatform::Editor, EDITOR, EDITOR_MOCK},
                          Case{Engine::RuntimePlatform::IPhonePlayer, IOS, APP_STORE},
                          Case{Engine::RuntimePlatform::Android, ANDROID, GOOGLE_PLAY},
                          Case{Engine::RuntimePlatform::LinuxPlayer, OTHER, EDITOR_MOCK}}) {
        Engine::Application::SetPlatform(c.running);
        SignIn();
        const LoginRequest& login = *Client().SentOf<LoginRequest>().back();
        EXPECT_EQ(login.platform(), c.platform);
        EXPECT_EQ(login.store(), c.store);
        EXPECT_EQ(login.version(), 1234);
        const auto& device = login.device_info();
        EXPECT_EQ(device.model(), "Phone 9");
        EXPECT_EQ(device.os_version(), "TestOS 3");
        EXPECT_EQ(device.system_memory_size(), 3072);
        EXPECT_EQ(device.graphics_memory_size(), 512);
        EXPECT_EQ(device.graphics_shader_level(), 45);
        EXPECT_EQ(device.processor_frequency(), 2400);
        EXPECT_EQ(device.processor_count(), 8);
        EXPECT_EQ(device.screen_width(), 1280);
        EXPECT_EQ(device.screen_height(), 720);
    }
    EXPECT_EQ(Client().outputBufferSize, 32);
}

TEST_F(Connection, ABufferBelowTwoIsRaisedWithOneWarning) {
    // 0 is below the minimum and has to become 2.
    settings->connection.maxMessagesInBuffer = 0;
    Build();
    SignIn();
    EXPECT_EQ(Client().outputBufferSize, 2);
    EXPECT_EQ(LinesWith("maxMessagesInBuffer").size(), 1u);
    // With the line above, this shows that the one warning is the one that names the setting.
    EXPECT_EQ(LinesWith("Warn").size(), 1u);
}

TEST_F(Connection, TheSignInWaitsForTheConnectionAtMostTheTimeout) {
    struct Case {
        int connectedAtFrame; // -1: never
        double signInAt;
    };
    // A client that never connects still gets the login after the full 5 s. One that connects in
    // frame 10 gets it at 10 x 0.1 = 1 s.
    for (const Case& c : {Case{-1, 5.0}, Case{10, 1.0}}) {
        // The expected times are absolute, so every case needs a fixture whose clock starts again.
        TearDown();
        SetUp();
        // New clients start in this state, so it has to be set before ConnectAsync creates one.
        nextState = State::CONNECTING;
        Build();
        Engine::Task<LoginReply> connecting = system->ConnectAsync(config);
        double sentAt = -1;
        // The 70 frames cover 7 s, past the timeout. If no login goes out by then, sentAt stays -1
        // and the check below fails instead of the loop running on.
        for (int frame = 1; frame <= 70 && sentAt < 0; ++frame) {
            if (frame == c.connectedAtFrame) Client().state = State::CONNECTED;
            Frames(1, 0.1f);
            if (!Client().sent.empty()) sentAt = Engine::Time::timeAsDouble();
        }
        EXPECT_NEAR(sentAt, c.signInAt, 1e-3);
    }
    // The connection check starts with the sign-in: its first look is one interval later.
    Client().state = State::CONNECTING;
    // 3.9 s after the sign-in nothing has been looked at yet; 11 more frames make 5.0 s, when the
    // first look finds the client disconnected.
    Frames(39, 0.1f);
    EXPECT_EQ(overlays->issues, 0);
    Frames(11, 0.1f);
    EXPECT_EQ(overlays->issues, 1);
}

TEST_F(Connection, AnErrorReplyFailsItsCallerWithTheBackendsReason) {
    Build();
    SignIn();
    std::vector<std::string> permanent;
    system->Register<GetEventsReply>([&](const GetEventsReply&) { permanent.push_back("events"); });
    auto shop = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    ServerError error;
    error.set_error("out of stock");
    // An error sent as the reply to request 3 fails that caller, opens the popup and is logged
    // once.
    Client().Queue(error, 3);
    Frames(1);
    ASSERT_TRUE(shop.IsFaulted());
    EXPECT_THROW(shop.Result(), BackendException);
    EXPECT_EQ(FailureOf(shop), "server error: out of stock");
    EXPECT_EQ(overlays->errors, 1);
    EXPECT_EQ(LinesWith("server error: out of stock").size(), 1u);

    auto other = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    // A reply of the wrong type fails the waiting caller, yet it is a valid message of its own
    // type, so the permanent listener for that type still receives it.
    Client().Queue(GetEventsReply(), 4);
    Frames(1);
    EXPECT_EQ(FailureOf(other), "reply of type GetEventsReply to request 4, expected GetShopOfferReply");
    EXPECT_EQ(permanent, std::vector<std::string>{"events"});
    // BackendException is still an InvalidOperationException.
    EXPECT_THROW(other.Result(), Engine::InvalidOperationException);
}

TEST_F(Connection, AVersionRefusalFailsTheSignIn) {
    Build();
    // Connects without SignIn, because this login has to be answered with a refusal. The frame
    // that follows lets the login go out before it is answered.
    Engine::Task<LoginReply> connecting = system->ConnectAsync(config);
    Frames(1);
    Client().AnswerNext<LoginRequest>(UnsupportedVersionError());
    Frames(1);
    ASSERT_TRUE(connecting.IsFaulted());
    EXPECT_EQ(FailureOf(connecting), "unsupported version");
    EXPECT_EQ(LinesWith("unsupported version").size(), 1u);
    // The shorter search above finds one line in all, and this one shows that it was logged as an
    // error.
    EXPECT_EQ(LinesWith("Error ConnectionSystem: unsupported version").size(), 1u);
    EXPECT_EQ(overlays->errors, 1);
}

TEST_F(Connection, OneErrorPopupPerSystem) {
    Build();
    SignIn();
    ServerError first;
    first.set_error("first");
    ServerError second;
    second.set_error("second");
    // Both errors are handled in the same frame. The second neither opens a popup nor writes a
    // line, since the first has already done so.
    Client().PushNotice(first);
    Client().PushNotice(second);
    Frames(1);
    EXPECT_EQ(overlays->errors, 1);
    EXPECT_EQ(LinesWith("server error:"), std::vector<std::string>{"Error ConnectionSystem: server error: first"});
    // A different kind of notice is still logged, but it shares the one popup with the errors.
    Client().PushNotice(NewModelAvailableNotice());
    Frames(1);
    EXPECT_EQ(LinesWith("new model").size(), 1u);
    EXPECT_EQ(overlays->errors, 1);
}

TEST_F(Connection, NewModelNoticesLogEachTimeAndOpenOnePopup) {
    Build();
    SignIn();
    Client().PushNotice(NewModelAvailableNotice());
    Client().PushNotice(NewModelAvailableNotice());
    Frames(1);
    EXPECT_EQ(LinesWith("Info ConnectionSystem: new model").size(), 2u);
    // Two notices give two log lines but one popup, counted together with the error popups.
    EXPECT_EQ(overlays->errors, 1);
}

TEST_F(Connection, AClientErrorEndsEverything) {
    Build();
    SignIn();
    auto answered = system->SendRequestAsync<GetEventsReply>(GetEventsRequest());
    auto waiting = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    // The reply is already queued when the state turns to ERROR. It must still be delivered in
    // that frame, and only the caller left without a reply fails.
    Client().Queue(GetEventsReply(), 3);
    Client().state = State::ERROR;
    Frames(1);
    EXPECT_EQ(overlays->errors, 1);
    EXPECT_EQ(LinesWith("Error ConnectionSystem: server error: vessik client state switched to ERROR").size(), 1u);
    EXPECT_TRUE(answered.IsCompletedSuccessfully());
    ASSERT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.Result(), BackendException);
    // The log line puts "server error: " in front of the text, the caller's exception does not.
    EXPECT_EQ(FailureOf(waiting), "vessik client state switched to ERROR");

    // A notice that stays queued shows that polling has ended. The state is set to CONNECTING
    // because a running check would report it: 700 frames of 0.01 s are 7 s, more than its
    // interval of 5 s.
    Client().PushNotice(GetEventsReply());
    const int polls = Client().polls;
    Client().state = State::CONNECTING;
    Frames(700, 0.01f);
    EXPECT_EQ(Client().polls, polls) << "the poll loop has stopped";
    EXPECT_EQ(Client().queued.size(), 1u);
    EXPECT_EQ(overlays->issues, 0) << "the connection check has stopped";
    const std::size_t sent = Client().sent.size();
    // From now on requests fail with the backend's exception and reach no client.
    EXPECT_THROW(system->SendRequest<GetEventsReply>(GetEventsRequest()), BackendException);
    EXPECT_TRUE(system->SendRequestAsync<GetEventsReply>(GetEventsRequest()).IsFaulted());
    EXPECT_EQ(Client().sent.size(), sent);
    // The end is final for this system: it refuses to connect again as well.
    auto again = system->ConnectAsync(config);
    EXPECT_TRUE(again.IsFaulted());
    EXPECT_THROW(again.Result(), Engine::InvalidOperationException);
}

TEST_F(Connection, UndecodableFramesAndThrowingListenersDoNotStopThePoll) {
    Build();
    SignIn();
    int events = 0;
    // Registered first on purpose: its throw must not keep the second listener from running, so
    // both notices are still counted.
    system->Register<GetEventsReply>([&](const GetEventsReply&) { throw Engine::InvalidOperationException("listener broke"); });
    system->Register<GetEventsReply>([&](const GetEventsReply&) { ++events; });
    // Bad and good frames alternate within one frame of the loop, so a failure that ended the poll
    // early would lose the notices behind it.
    Client().QueueRaw(6, 0, {});
    Client().PushNotice(GetEventsReply());
    Client().QueueRaw(2, 0, {0x1A, 0x05, 0x41});
    Client().PushNotice(GetEventsReply());
    Frames(1);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(LinesWith("cannot decode frame").size(), 2u);
    EXPECT_EQ(LinesWith("ConnectionSystem.HandleFrame: cannot decode frame (code 2, request 0, 3 bytes): cannot parse "
                        "LoginReply payload of 3 bytes")
                  .size(),
              1u);
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 2u);

    auto waiting = system->SendRequestAsync<LoginReply>(LoginRequest());
    // The same broken payload, now as the reply to request 3: the failure goes to the waiting
    // caller instead of leaving it to wait for ever.
    Client().QueueRaw(2, 3, {0x1A, 0x05, 0x41});
    Frames(1);
    ASSERT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.Result(), Engine::FormatException);
}

TEST_F(Connection, CancellingAWaitRemovesItsRegistration) {
    Build();
    SignIn();
    int permanent = 0;
    system->Register<GetEventsReply>([&](const GetEventsReply&) { ++permanent; });
    Engine::CancellationTokenSource cancel;
    auto waiting = system->SendRequestAsync<GetEventsReply>(GetEventsRequest(), cancel.Token());
    // One entry is the permanent listener, the other belongs to the waiting request.
    EXPECT_EQ(system->Responses().Count(GetEventsReply::descriptor()), 2u);
    // The wait ends and its entry goes inside Cancel, with no frame needed in between.
    cancel.Cancel();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(system->Responses().Count(GetEventsReply::descriptor()), 1u);
    // The reply that comes too late finds no caller but still reaches the permanent listener.
    Client().Queue(GetEventsReply(), 3);
    Frames(1);
    EXPECT_EQ(permanent, 1);
}

TEST_F(Connection, StoppingEndsWaitingCallersAsCancelled) {
    Build();
    SignIn();
    auto waiting = system->SendRequestAsync<GetEventsReply>(GetEventsRequest());
    Engine::Task<> stopping = context->Stop();
    Frames(1);
    EXPECT_TRUE(stopping.IsCompletedSuccessfully());
    // Stopping cancels the callers and does not fault them, so they can tell a shutdown from a
    // backend failure.
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(Client().disposed);
    const int polls = Client().polls;
    Frames(5);
    EXPECT_EQ(Client().polls, polls);
    context.reset();
}

TEST_F(Connection, ASecondConnectDisposesTheFirstClient) {
    Build();
    SignIn();
    auto waiting = system->SendRequestAsync<GetEventsReply>(GetEventsRequest());
    // Taken before the second sign-in, because Client() then returns the newer one.
    Tarsk::Testing::ScriptedClient& first = Client();
    SignIn();
    EXPECT_EQ(clients.size(), 2u);
    EXPECT_TRUE(first.disposed);
    EXPECT_TRUE(waiting.IsCanceled());
    // Numbers go on across connections.
    EXPECT_EQ(Client().sent[0].requestNo, 4);
}

TEST_F(Connection, TheConnectionCheckOpensTheIssuesWindowWhileDisconnected) {
    Build();
    SignIn();
    overlays->issueTimes.clear();
    Client().state = State::CONNECTING;
    // Restart the check now, at a known time.
    Engine::Time::SetTimeScale(1);
    const double start = Engine::Time::timeAsDouble();
    system->StartConnectionCheck();
    // Starting twice must leave one check running: two would not give the single window expected
    // below.
    system->StartConnectionCheck();
    // 49 frames make 4.9 s and the next one completes the interval of 5 s.
    Frames(49, 0.1f);
    EXPECT_EQ(overlays->issues, 0);
    Frames(1, 0.1f);
    ASSERT_EQ(overlays->issues, 1);
    EXPECT_NEAR(overlays->issueTimes[0] - start, 5.0, 1e-3);
    // Ten more seconds, two full intervals, pass with the window still open.
    Frames(100, 0.1f);
    EXPECT_EQ(overlays->issues, 1) << "none more while it is open";
    overlays->CloseIssues();
    const double closed = Engine::Time::timeAsDouble();
    Frames(50, 0.1f);
    ASSERT_EQ(overlays->issues, 2);
    // The interval counts anew from the closing. The tolerance allows for one frame of 0.1 s.
    EXPECT_NEAR(overlays->issueTimes[1] - closed, 5.0, 0.11);
    // Closed before the check stops; otherwise the open window alone could explain why no further
    // one appears.
    overlays->CloseIssues();
    system->StopConnectionCheck();
    Frames(100, 0.1f);
    EXPECT_EQ(overlays->issues, 2);
}

TEST_F(Connection, SettingsDestroyedRefuseTheConnectAndStopTheCheck) {
    Build();
    SignIn();
    // The connect must find out that the settings are gone before it touches the client, so the
    // connection in use survives the refusal.
    Engine::Object::DestroyImmediate(settings);
    Engine::Task<::LoginReply> connecting = system->ConnectAsync(config);
    ASSERT_TRUE(connecting.IsFaulted());
    EXPECT_EQ(FailureOf(connecting), "ConnectionSystem.ConnectAsync: the game settings are gone");
    EXPECT_EQ(clients.size(), 1u) << "the client in use is kept";
    EXPECT_FALSE(Client().disposed);

    overlays->issueTimes.clear();
    Client().state = State::CONNECTING;
    system->StartConnectionCheck();
    // 10 s is twice the usual interval, with a client that a running check would report.
    Frames(100, 0.1f);
    EXPECT_EQ(overlays->issues, 0) << "no check without the settings' interval";
}

TEST_F(Connection, TheServerErrorCommandOpensThePopupOnce) {
    // Built without a sign-in, so the command has to work with no connection.
    Build();
    std::optional<CommandAttribute> row;
    for (const auto& r : DebugCommandRegistry::Rows())
        if (r.Command == "server_error") row = r;
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Key(), std::type_index(typeid(IConnectionSystem)));
    auto console = Engine::SceneObject::Create("Console")->AddComponent<Engine::DebugConsole>();
    // Binds the registered row to this system, as the row itself only names the interface it
    // belongs to.
    row->AddInstance(*console, *row, system, {});
    EXPECT_TRUE(console->Execute("server_error"));
    // The second call is accepted by the console too, but it opens no popup and writes no line.
    EXPECT_TRUE(console->Execute("server_error"));
    EXPECT_EQ(overlays->errors, 1);
    EXPECT_EQ(LinesWith("server error:"), std::vector<std::string>{"Error ConnectionSystem: server error: forced in editor"});
}

TEST_F(Connection, NoSecretReachesALogOrAFailure) {
    // Three ids are in play, the stored one, the configured one and the one in the reply, and each
    // is searched for below.
    Engine::Prefs::SetString("ktvr_auth_id", "stored-auth-7f3a");
    config->overrideAuthId = true;
    config->authId = "dev-auth-19c2";
    Build();
    LoginReply reply;
    reply.set_auth_id("reply-auth-55e0");
    SignIn(reply);
    std::vector<std::string> failures;
    auto waiting = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    ServerError error;
    // The line break would start a line of its own in the log. It must come out as the two
    // characters \n, which keeps the message on one line.
    error.set_error("line1\nINFO forged");
    Client().Queue(error, 3);
    // Together with the server error and the client error further down, this runs through several
    // ways of writing to the log.
    Client().QueueRaw(2, 0, {0x1A, 0x05, 0x41});
    Frames(1);
    failures.push_back(FailureOf(waiting));
    auto last = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    Client().state = State::ERROR;
    Frames(1);
    failures.push_back(FailureOf(last));
    // Joins the captured lines, the log messages of three levels and the failure texts, so one
    // loop searches them all.
    std::vector<std::string> all = lines;
    for (const auto& m : log.Messages(Engine::LogType::Log)) all.push_back(m);
    for (const auto& m : log.Messages(Engine::LogType::Warning)) all.push_back(m);
    for (const auto& m : log.Messages(Engine::LogType::Error)) all.push_back(m);
    all.insert(all.end(), failures.begin(), failures.end());
    for (const auto& line : all)
        for (const char* secret : {"stored-auth-7f3a", "dev-auth-19c2", "reply-auth-55e0"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_EQ(LinesWith("server error: line1"), std::vector<std::string>{"Error ConnectionSystem: server error: line1\\nINFO forged"});
    EXPECT_EQ(failures[0], "server error: line1\\nINFO forged");
}

TEST_F(Connection, BackendTextIsEscapedAndCut) {
    EXPECT_EQ(ConnectionSystem::SanitiseForLog("a\r\tb\x01"), "a\\r\\tb\\u0001");
    // The limit is 500 units, and the dots are added after them. A text of exactly 500, as below,
    // stays whole and gets no dots.
    EXPECT_EQ(ConnectionSystem::SanitiseForLog(std::string(2000, 'x')), std::string(500, 'x') + "...");
    EXPECT_EQ(ConnectionSystem::SanitiseForLog(std::string(500, 'x')), std::string(500, 'x'));
    // A character outside the basic plane counts two units and is never split.
    std::string text(499, 'x');
    // 499 units and a character of two make 501, one too many. A cut at 500 would halve that
    // character, so it is dropped whole and 499 remain.
    text += "\xF0\x9F\x98\x80";
    EXPECT_EQ(ConnectionSystem::SanitiseForLog(text), std::string(499, 'x') + "...");
}

} // namespace

/*
 * Checks how a ResponseListener hands a reply to the handlers registered for its type: in what
 * order, how often, with what elapsed time, and what happens when one of them throws. The tests
 * register handlers that append to a shared list of calls, deliver replies with NotifyReply or
 * through the simulator, and compare the list with the expected sequence. A registration made with
 * a request is used up by the reply that carries its number, while one made with a null request
 * and -1 stays and also hears number 0.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/tasks/Task.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "messages/messages.pb.h"
#include "metagame/connection/ResponseListener.h"
#include "metagame/tests/support/RecordingSimulator.h"

namespace {

using Tarsk::Connection::ResponseListener;
using Tarsk::Testing::RecordingSimulator;

class Dispatch : public Engine::Testing::EngineTest {
protected:
    // Declared before the listener because members are initialised in declaration order and the
    // listener's constructor takes this pointer.
    std::shared_ptr<RecordingSimulator> simulator = std::make_shared<RecordingSimulator>();
    ResponseListener listener{simulator};
    std::vector<std::string> calls;

    // The handler keeps the raw address of elapsed, so that vector has to outlive the deliveries
    // that reach the handler.
    ResponseListener::Handler Record(std::string name, std::vector<float>* elapsed = nullptr) {
        return [this, name, elapsed](google::protobuf::Message&, float seconds) {
            calls.push_back(name);
            if (elapsed) elapsed->push_back(seconds);
        };
    }
};

TEST_F(Dispatch, OneShotAndPermanentRunInRegistrationOrder) {
    struct Case {
        bool oneShotFirst;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{true, {"once", "permanent"}}, Case{false, {"permanent", "once"}}}) {
        // A new listener per case keeps the permanent handler of the first case from answering in
        // the second.
        ResponseListener fresh(simulator);
        calls.clear();
        GetShopOfferRequest request;
        if (c.oneShotFirst) fresh.RegisterResponse<GetShopOfferReply>(&request, 7, true, Record("once"));
        fresh.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, Record("permanent"));
        if (!c.oneShotFirst) fresh.RegisterResponse<GetShopOfferReply>(&request, 7, true, Record("once"));
        GetShopOfferReply reply;
        fresh.NotifyReply(7, reply);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(fresh.Count(GetShopOfferReply::descriptor()), 1u);
        calls.clear();
        fresh.NotifyReply(7, reply);
        EXPECT_EQ(calls, std::vector<std::string>{"permanent"});
    }
}

TEST_F(Dispatch, ARequestRegistrationIsOneShotAndUnknownTypesLeaveNoList) {
    GetEventsRequest request;
    // The one-shot argument is false here, yet the request alone makes the registration one-shot:
    // the second reply 9 adds no call.
    listener.RegisterResponse<GetEventsReply>(&request, 9, false, Record("nine"));
    GetEventsReply reply;
    listener.NotifyReply(9, reply);
    listener.NotifyReply(9, reply);
    EXPECT_EQ(calls, std::vector<std::string>{"nine"});
    // Using up the last registration of a type removes its list as well, not just the entry.
    EXPECT_FALSE(listener.HasList(GetEventsReply::descriptor()));

    Pong pong;
    listener.NotifyReply(3, pong);
    EXPECT_TRUE(calls.size() == 1);
    EXPECT_FALSE(listener.HasList(Pong::descriptor()));
}

TEST_F(Dispatch, ElapsedTimeCountsGameTimeSinceRegistration) {
    std::vector<float> elapsed;
    // To game time 2.0.
    Frames(20, 0.1f);
    GetShopOfferRequest request;
    // A permanent handler is given 0 seconds however long it has been registered. It registered
    // first, so its value lands in elapsed[0].
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, Record("permanent", &elapsed));
    listener.RegisterResponse<GetShopOfferReply>(&request, 4, true, Record("once", &elapsed));
    Frames(15, 0.1f);
    GetShopOfferReply reply;
    listener.NotifyReply(4, reply);
    ASSERT_EQ(elapsed.size(), 2u);
    EXPECT_FLOAT_EQ(elapsed[0], 0.0f);
    // 15 frames of 0.1 s give 1.5 s, whereas absolute game time would give 3.5. The tolerance
    // absorbs the rounding of summed 0.1f steps.
    EXPECT_NEAR(elapsed[1], 1.5f, 1e-4);

    // Three seconds of frames at half speed are 1.5 s of game time.
    elapsed.clear();
    // "once" is used up by now, so the next delivery again fills two entries: the permanent one,
    // then this one.
    listener.RegisterResponse<GetShopOfferReply>(&request, 5, true, Record("half", &elapsed));
    Engine::Time::SetTimeScale(0.5f);
    Frames(30, 0.1f);
    listener.NotifyReply(5, reply);
    ASSERT_EQ(elapsed.size(), 2u);
    EXPECT_NEAR(elapsed[1], 1.5f, 1e-4);
}

TEST_F(Dispatch, RegistrationsDuringADeliveryWaitForTheNextMessage) {
    GetShopOfferRequest request;
    listener.RegisterResponse<GetShopOfferReply>(&request, 3, true, [&](google::protobuf::Message&, float) {
        calls.push_back("once");
        EXPECT_EQ(listener.Count(GetShopOfferReply::descriptor()), 1u) << "the one-shot is already removed";
        // Joins the list while reply 3 is being delivered, so it is first heard with the next
        // reply, after "permanent".
        listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, Record("late"));
    });
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, Record("permanent"));
    GetShopOfferReply reply;
    listener.NotifyReply(3, reply);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "permanent"}));
    calls.clear();
    listener.NotifyReply(0, reply);
    EXPECT_EQ(calls, (std::vector<std::string>{"permanent", "late"}));
}

TEST_F(Dispatch, InjectedAndNoticeNumbersReachPermanentListenersOnly) {
    GetShopOfferRequest request;
    // Neither the injected reply nor number 0 matches 2, so this registration is still there at
    // the end and the count stays 2.
    listener.RegisterResponse<GetShopOfferReply>(&request, 2, true, Record("once"));
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, Record("permanent"));
    GetShopOfferReply reply;
    simulator->Inject(reply);
    listener.NotifyReply(0, reply);
    EXPECT_EQ(calls, (std::vector<std::string>{"permanent", "permanent"}));
    EXPECT_EQ(listener.Count(GetShopOfferReply::descriptor()), 2u);
}

TEST_F(Dispatch, ModifyRunsBeforeEachListenerWithItsRequest) {
    GetShopOfferRequest request;
    listener.RegisterResponse<GetShopOfferReply>(&request, 7, true, [&](google::protobuf::Message&, float) {
        // The size shows how many modifications came before this call. Seeing 1 here and 2 in the
        // permanent handler means that modifying and calling alternate; modifying for both up
        // front would give 2 twice.
        calls.push_back("once after " + std::to_string(simulator->modified.size()));
    });
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, [&](google::protobuf::Message&, float) {
        calls.push_back("permanent after " + std::to_string(simulator->modified.size()));
    });
    GetShopOfferReply reply;
    listener.NotifyReply(7, reply);
    EXPECT_EQ(simulator->modified,
              (std::vector<std::string>{"(GetShopOfferRequest, GetShopOfferReply)", "(none, GetShopOfferReply)"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"once after 1", "permanent after 2"}));
}

TEST_F(Dispatch, ANestedDeliveryRunsInsideWithoutDisturbingTheOuterOne) {
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, [&](google::protobuf::Message&, float) {
        calls.push_back("A1");
        GetEventsReply nested;
        // Inject delivers before it returns, so B1 and B2 run between A1 and A2. A queued delivery
        // would give A1, A2, B1, B2.
        simulator->Inject(nested);
    });
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, Record("A2"));
    listener.RegisterResponse<GetEventsReply>(nullptr, -1, false, Record("B1"));
    listener.RegisterResponse<GetEventsReply>(nullptr, -1, false, Record("B2"));
    GetShopOfferReply reply;
    listener.NotifyReply(0, reply);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "B2", "A2"}));
}

TEST_F(Dispatch, AFailingListenerIsReportedAndTheOthersStillRun) {
    GetShopOfferRequest request;
    std::exception_ptr callerFailure;
    // This registration has a failure callback, which receives its exception. The next one has
    // none, so its exception ends up among the unobserved failures, which is why exactly one is
    // expected there.
    listener.RegisterResponse(
        GetShopOfferReply::descriptor(), &request, 2, true,
        [](google::protobuf::Message&, float) { throw Engine::InvalidOperationException("caller broke"); },
        [&](std::exception_ptr e) { callerFailure = e; });
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, [](google::protobuf::Message&, float) {
        throw Engine::InvalidOperationException("listener broke");
    });
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, Record("last"));
    GetShopOfferReply reply;
    listener.NotifyReply(2, reply);
    EXPECT_EQ(calls, std::vector<std::string>{"last"});
    // Has to stop the test when null, because rethrowing a null exception_ptr is undefined.
    ASSERT_TRUE(callerFailure);
    EXPECT_THROW(std::rethrow_exception(callerFailure), Engine::InvalidOperationException);
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
}

TEST_F(Dispatch, UnregisterRemovesTheMatchingRegistrationAndClearEverything) {
    GetShopOfferRequest request;
    listener.RegisterResponse<GetShopOfferReply>(&request, 4, true, Record("four"));
    listener.RegisterResponse<GetShopOfferReply>(nullptr, -1, false, Record("permanent"));
    // Number 5 matches nothing, so both registrations stay. The later call with 4 succeeds
    // although its handler argument is empty, so the handler takes no part in the match.
    listener.UnregisterResponse<GetShopOfferReply>(&request, 5, true, {});
    EXPECT_EQ(listener.Count(GetShopOfferReply::descriptor()), 2u);
    listener.UnregisterResponse<GetShopOfferReply>(&request, 4, true, {});
    EXPECT_EQ(listener.Count(GetShopOfferReply::descriptor()), 1u);
    listener.Clear();
    EXPECT_FALSE(listener.HasList(GetShopOfferReply::descriptor()));
}

} // namespace

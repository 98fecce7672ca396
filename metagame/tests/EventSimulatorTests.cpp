// The event simulators on the connection system over the scripted client: the scene member under the
// simulator root (its events synced with the content loaded at start) and the event simulator system
// driving the event system through injected notices.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "metagame/simulators/EventSimulator.h"
#include "metagame/simulators/EventSimulatorSystem.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/tests/support/EventTestSupport.h"
#include "metagame/tests/support/MetagameSystemsTest.h"

namespace Tarsk::Testing {
namespace {

using Strings = std::vector<std::string>;
using Systems::EventSystem;
using Sim = Code::Metagame::EventSimulator;
namespace Events = Content::Model::Events;

// The task list is optional and is created even when no ids are given, so a tier without tasks has
// an empty list rather than none.
Events::EventTierContentModel TierContent(const std::string& id, const Strings& taskIds) {
    Events::EventTierContentModel tier;
    tier.id = id;
    tier.tasks.emplace();
    for (const auto& taskId : taskIds) {
        auto task = std::make_shared<Events::Tasks::EventTaskContentModel>();
        task->id = taskId;
        tier.tasks->push_back(task);
    }
    return tier;
}

// "spring": t1 (a, b), t2 (a); "summer": t1 (a).
void AddSimulatedContent(Content::Model::ContentModel& model) {
    Events::EventContentModel spring;
    spring.id = "spring";
    spring.tiers = std::vector<Events::EventTierContentModel>{TierContent("t1", {"a", "b"}), TierContent("t2", {"a"})};
    Events::EventContentModel summer;
    summer.id = "summer";
    summer.tiers = std::vector<Events::EventTierContentModel>{TierContent("t1", {"a"})};
    model.events.emplace();
    (*model.events)["spring"] = spring;
    (*model.events)["summer"] = summer;
}

// The limit of 3 differs from the 5 that tasks added from the content get, so a test can tell a
// task kept from the scene from a newly made one.
Sim::EventTier SceneTier(const std::string& id, const Strings& taskIds, bool claimed = false) {
    Sim::EventTier tier;
    tier.id = id;
    for (const auto& taskId : taskIds) {
        Sim::EventTask task;
        task.id = taskId;
        task.limit = 3;
        task.claimed = claimed;
        tier.tasks.push_back(task);
    }
    return tier;
}

// Puts an event simulator whose scene data disagrees with the content under the simulator root,
// starts the systems and signs in. Requests the simulator answers never reach the scripted client,
// so the tests look both at the replies and at what the client was not sent.
class EventSimulatorTest : public MetagameSystemsTest {
protected:
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        content->AddContentModifier(&AddSimulatedContent);
        // The simulator and its events have to be in place before Start(), as the scene is matched
        // with the content when that is loaded.
        sim = Simulator<Sim>("events");
        Sim::Event spring;
        spring.id = "spring";
        spring.timeToStart = 30;
        spring.timeToEnd = 30;
        // Compared with the content, "t2" has a task "x" too many, "t9" doesn't exist and "t1" is
        // missing. After the sync "t2" with "a" and "t1" with "a" and "b" should be left.
        spring.tiers = {SceneTier("t2", {"a", "x"}, true), SceneTier("t9", {"a"})};
        spring.ranking.topCount = 3;
        spring.ranking.neighboursTop = 2;
        spring.ranking.myRank = 12;
        spring.ranking.myScore = 7;
        Sim::Event summer;
        summer.id = "summer";
        // Starting at 0 and ending at -1 makes an event that is running from the load and has no
        // end.
        summer.timeToStart = 0;
        summer.timeToEnd = -1;
        Sim::Event autumn;
        autumn.id = "autumn";
        // "autumn" isn't in the content and sits between the other two, so removing it also shows
        // that the order of the rest is kept.
        sim->events = {spring, autumn, summer};
        addSystems = [this](TestContext& c) {
            c.Add<IRewardSystem>(std::make_shared<FakeRewards>());
            c.Add<EventSystem>(events);
            // Made inside the lambda because the simulator root is locked only when the systems
            // are added; the tests can use `system` only after Start().
            system = std::make_shared<Systems::EventSimulatorSystem>(events, root.Lock());
            c.Add<Systems::EventSimulatorSystem>(system);
            c.Signals().Get<Systems::EventStarted>()->AddListener(
                [this](const std::string& id) { started.push_back(id); });
        };
        // What the simulators inject, as the root raises it.
        root->asynchronousMessage().Add([this](google::protobuf::Message& message) {
            // A message is sorted by its concrete type, and other types are ignored. The local
            // `started` hides the fixture's list of the same name, which is filled by the
            // EventStarted listener instead.
            if (auto* started = dynamic_cast<::NewEventStartedInfo*>(&message)) announced.push_back(started->event());
            if (auto* ended = dynamic_cast<::EventEndInfo*>(&message)) notices.push_back("end " + ended->event_id());
            if (auto* task = dynamic_cast<::EventTaskUpdateInfo*>(&message))
                notices.push_back("task " + task->tier_id() + " " + task->task_id() + " " +
                                  std::to_string(task->completions()));
        });
        Start();
        // The announcements are due on the first frames, so they are over before the sign-in and
        // before a test looks at `announced`.
        Frame(3);
        // Signs in by hand to see the reply the simulator edited.
        ::LoginReply reply;
        *reply.add_events() = Info("backend", 1, 0, 100, 200);
        // The scripted reply names only an event "backend". What `signedIn` holds afterwards shows
        // whether the simulator replaced the server's events with its own.
        Engine::Task<::LoginReply> connecting = connection->ConnectAsync(config);
        Frame();
        ASSERT_TRUE(client->AnswerNext<::LoginRequest>(reply));
        Frame();
        ASSERT_TRUE(connecting.IsCompletedSuccessfully());
        signedIn = connecting.Result();
        player = PlayerTest::LoadedPlayer();
        players->Load(player);
    }

    // Returns a reference into the simulator's list, so it must not be kept across anything that
    // adds or removes events. A missing event throws, which fails the test at that point.
    Sim::Event& SceneEvent(const std::string& id) {
        for (auto& evt : sim->events)
            if (evt.id == id) return evt;
        throw std::runtime_error("no scene event " + id);
    }

    // Runs frames until the real time, as a float, is exactly `target`.
    void StepTo(float target) {
        // The first step stops a microsecond short of the target, or doesn't move if the target
        // has passed. Steps of 1e-8 then creep up on it; a thousand of them cover 1e-5 seconds,
        // more than the gap left. One long step could round to the float next to the target and
        // spoil a test that needs an exact half second.
        Engine::Application::Step(std::max(0.0f, target - Engine::Time::realtimeSinceStartup() - 1e-6f));
        for (int i = 0; i < 1000 && Engine::Time::realtimeSinceStartup() < target; ++i)
            Engine::Application::Step(1e-8f);
        // Time only runs forward, so a target already behind fails here instead of giving a
        // misleading result later.
        ASSERT_EQ(Engine::Time::realtimeSinceStartup(), target);
    }

    // Sends the request over the real connection without scripting an answer, so it completes only
    // if a simulator replies. On failure the check is recorded and an empty reply is returned,
    // because reading the result of a faulted task would not give one.
    template <class TReply> TReply Simulated(const google::protobuf::Message& request) {
        auto task = connection->SendRequestAsync<TReply>(request);
        // A simulated reply is computed at once and handed over after the connection's short delay.
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.IsCompletedSuccessfully() ? task.Result() : TReply{};
    }

    static Strings Ids(const google::protobuf::RepeatedPtrField<::EventInfo>& infos) {
        Strings ids;
        for (const auto& info : infos)
            ids.push_back(info.id());
        return ids;
    }

    // `announced` and `notices` record what the simulators inject at the root, while `started`
    // records what the event system made of it, so the two ends can be checked separately.
    Engine::Ref<Sim> sim;
    std::shared_ptr<EventSystem> events = std::make_shared<EventSystem>();
    std::shared_ptr<Systems::EventSimulatorSystem> system;
    ::LoginReply signedIn;
    std::vector<::EventInfo> announced;
    Strings notices;
    Strings started;
};

// The content decides which events, tiers and tasks exist; the scene keeps its values for those
// that remain. "autumn", "t9" and "x" go, and what was missing is added with default values.
TEST_F(EventSimulatorTest, TheSceneEventsFollowTheContent) {
    ASSERT_EQ(sim->events.size(), 2u);
    EXPECT_EQ(sim->events[0].id, "spring");
    EXPECT_EQ(sim->events[1].id, "summer");
    const auto& spring = SceneEvent("spring");
    ASSERT_EQ(spring.tiers.size(), 2u);
    EXPECT_EQ(spring.tiers[0].id, "t2");
    ASSERT_EQ(spring.tiers[0].tasks.size(), 1u);
    EXPECT_EQ(spring.tiers[0].tasks[0].id, "a");
    // The scene's limit of 3 survives, so the task was kept and not made anew.
    EXPECT_EQ(spring.tiers[0].tasks[0].limit, 3);
    // The added tier goes behind the kept one, although the content lists "t1" first. Later tests
    // use this order when they address tiers by index.
    EXPECT_EQ(spring.tiers[1].id, "t1");
    ASSERT_EQ(spring.tiers[1].tasks.size(), 2u);
    for (const auto& task : spring.tiers[1].tasks) {
        EXPECT_EQ(task.limit, 5);
        EXPECT_EQ(task.streakLimit, 5);
        EXPECT_EQ(task.completions, 0);
        EXPECT_FALSE(task.claimed);
    }
    EXPECT_EQ(spring.tiers[1].tasks[0].id, "a");
    EXPECT_EQ(spring.tiers[1].tasks[1].id, "b");
    // "summer" had no tiers in the scene at all and gets its one tier whole from the content.
    ASSERT_EQ(SceneEvent("summer").tiers.size(), 1u);
    EXPECT_EQ(SceneEvent("summer").tiers[0].tasks.size(), 1u);
}

TEST_F(EventSimulatorTest, EventsAreAnnouncedOnceOnTheFirstFrame) {
    // "spring" for its start, then for its end; "summer" starts at the load and never ends.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].id(), "spring");
    EXPECT_EQ(announced[0].starts_in(), 30);
    EXPECT_EQ(announced[0].ends_in(), 30);
    EXPECT_EQ(announced[1].id(), "spring");
    // Each announcement raises EventStarted, including the second one for the same event. The key
    // ends in 0, the instance of simulated events.
    EXPECT_EQ(started, (Strings{"spring_0", "spring_0"}));
    // Many more frames add nothing: an announcement isn't repeated while its event is waiting.
    Frame(20);
    EXPECT_EQ(announced.size(), 2u);

    const auto reply = Simulated<::GetEventsReply>(::GetEventsRequest{});
    ASSERT_EQ(reply.events_size(), 2);
    EXPECT_EQ(reply.events(1).ends_in(), -1);
    // Tier 0 is "t2", whose task was marked claimed in the scene, so the reply carries the scene's
    // state and not just the content's.
    EXPECT_EQ(reply.events(0).tiers(0).tasks(0).claimed(), true);
    EXPECT_TRUE(reply.events(0).tiers(0).tasks(0).drawn_prey().empty());
}

// With exactly 29.5 seconds left the reply says 30, and with 28.5 left it says 28, the even
// neighbour each time. Rounding halves up would give 29 for the second, and cutting off would give
// 29 for the first.
TEST_F(EventSimulatorTest, SecondsAreRoundedHalfToEven) {
    // The larger remaining time is tested first because time can't be turned back. The request
    // itself takes a moment to return, but the seconds are worked out when it is sent, so the
    // exact half still counts.
    const float end = SceneEvent("spring").endTime;
    StepTo(end - 29.5f);
    EXPECT_EQ(Simulated<::GetEventsReply>(::GetEventsRequest{}).events(0).ends_in(), 30);
    StepTo(end - 28.5f);
    EXPECT_EQ(Simulated<::GetEventsReply>(::GetEventsRequest{}).events(0).ends_in(), 28);
}

TEST_F(EventSimulatorTest, TheSignInAndEventRequestsAreAnsweredLocally) {
    // "backend" from the scripted reply is gone: the simulated events take the place of the
    // server's and aren't added to them.
    EXPECT_EQ(Ids(signedIn.events()), (Strings{"spring", "summer"}));
    EXPECT_EQ(Ids(Simulated<::GetEventsReply>(::GetEventsRequest{}).events()), (Strings{"spring", "summer"}));

    ::GetEventRankingRequest ranking;
    ranking.set_event_id("spring");
    const auto position = Simulated<::GetEventRankingReply>(ranking).player_position();
    // The numbers come from the scene's ranking settings: topCount 3, myRank 12 and myScore 7. The
    // id and name are those of the player loaded in SetUp.
    EXPECT_EQ(position.top_size(), 3);
    EXPECT_EQ(position.self().rank(), 12);
    EXPECT_EQ(position.self().score(), 7);
    EXPECT_EQ(position.self().entry().player_id(), 42);
    EXPECT_EQ(position.self().entry().name(), "Rowan");
    // "autumn" was removed by the sync, so its ranking is refused with a fault; the request isn't
    // passed on to the server either, as the checks below show.
    ranking.set_event_id("autumn");
    auto unknown = connection->SendRequestAsync<::GetEventRankingReply>(ranking);
    Frame();
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_TRUE(client->SentOf<::GetEventsRequest>().empty());
    EXPECT_TRUE(client->SentOf<::GetEventRankingRequest>().empty());
}

TEST_F(EventSimulatorTest, ClaimsAreAnsweredLocally) {
    ::ClaimEventTaskRequest task;
    task.set_event_id("spring");
    task.set_tier_id("t1");
    task.set_task_id("b");
    Simulated<::ClaimEventTaskReply>(task);
    // Index 1 and 1 are tier "t1" and its task "b", following the order left by the sync. The
    // claim is written into the scene data itself.
    EXPECT_TRUE(SceneEvent("spring").tiers[1].tasks[1].claimed);
    // A claim on a tier that doesn't exist is still answered successfully and not refused;
    // Simulated() would record a failure otherwise.
    task.set_tier_id("t7");
    Simulated<::ClaimEventTaskReply>(task);

    ::ClaimEventRankingRequest ranking;
    ranking.set_event_id("spring");
    // Taken as a copy, since the reply it belongs to is a temporary that is gone at the end of the
    // line.
    const auto reward = Simulated<::ClaimEventRankingReply>(ranking).reward();
    ASSERT_EQ(reward.currencies_size(), 2);
    EXPECT_EQ(reward.currencies(0).currency(), ::HC);
    EXPECT_EQ(reward.currencies(0).amount(), 100);
    EXPECT_EQ(reward.currencies(1).currency(), ::SC);
    EXPECT_EQ(reward.currencies(1).amount(), 50);
    ::ClaimGrantedItemPackRequest claim;
    // The pack id comes from the ranking reward just granted, so the follow-up claim is answered
    // by the simulators as well.
    claim.set_id(reward.id());
    Simulated<::ClaimGrantedItemPackReply>(claim);
    EXPECT_TRUE(client->SentOf<::ClaimGrantedItemPackRequest>().empty());
    EXPECT_TRUE(client->SentOf<::ClaimEventTaskRequest>().empty());
    EXPECT_TRUE(client->SentOf<::ClaimEventRankingRequest>().empty());

    // Clears more than the claim made above: the task in "t2" was claimed in the scene from the
    // start, and the loop looks at every task of every event.
    sim->UnclaimAllTasks();
    for (const auto& evt : sim->events)
        for (const auto& tier : evt.tiers)
            for (const auto& each : tier.tasks)
                EXPECT_FALSE(each.claimed) << evt.id << " " << tier.id << " " << each.id;
}

TEST_F(EventSimulatorTest, TheSystemDrivesTheEventSystem) {
    // SetUp has already recorded the two starts of "spring"; they are dropped so that only
    // "winter" is seen.
    started.clear();
    system->StartEvent("winter", 3);
    // Checked without a frame, so the injected notice reaches the event system within the call.
    EXPECT_EQ(started, Strings{"winter_3"});
    ASSERT_TRUE(events->GetEvent("winter_3"));
    system->EndEvent("winter", 3);
    EXPECT_EQ(events->GetEvent("winter_3")->State(), Systems::EventModel::StateType::Ended);

    events->AddEvent(Info("spring", 7, 0, 100, 200, 0, {Tier("t1", {Task("a", 4, false, 5), Task("b", 0, false, 2)})}));
    notices.clear();
    // Task "a" is at 4 of 5 and "b" at 0 of 2. The first advance takes "a" to 5; the second can't
    // go past the limit but still sends a notice with 5. Completing the tier then sends both tasks
    // at their limits, "a" again with 5 and "b" with 2.
    system->AdvanceTask("spring", 7, "t1", "a");
    system->AdvanceTask("spring", 7, "t1", "a");
    system->CompleteTier("spring", 7, "t1");
    EXPECT_EQ(notices, (Strings{"task t1 a 5", "task t1 a 5", "task t1 a 5", "task t1 b 2"}));
    EXPECT_EQ(events->GetEventTask("spring_7", "t1", "b")->Progress, 2);

    notices.clear();
    const auto event = events->GetEvent("spring_7");
    // Read before the end is moved, to show that only the end timestamp changes at once and the
    // remaining time doesn't follow within the call.
    const auto remaining = event->ActiveTimeRemaining();
    // Taken before the call, so the distance to the new end can't be less than 10 seconds. The
    // upper bound of 11 leaves room for the time the call itself takes.
    const auto before = Engine::WallClock::LocalNow();
    system->EndEventIn("spring", 7, 10);
    const auto moved = event->ActiveEndTimestamp() - before;
    EXPECT_GE(moved, std::chrono::seconds(10));
    EXPECT_LT(moved, std::chrono::seconds(11));
    EXPECT_EQ(event->ActiveTimeRemaining(), remaining);
    // Moving the end of an unknown event is quietly ignored. The frame would bring out a late
    // notice, and the empty list shows that neither call to EndEventIn sends one.
    system->EndEventIn("autumn", 1, 10);
    Frame();
    EXPECT_TRUE(notices.empty());

    // Completing or advancing needs the event's own tasks, so here an unknown event throws, and it
    // does so before any notice is sent.
    EXPECT_THROW(system->CompleteTask("autumn", 1, "t1", "a"), Engine::KeyNotFoundException);
    EXPECT_THROW(system->AdvanceTask("autumn", 1, "t1", "a"), Engine::KeyNotFoundException);
    EXPECT_THROW(system->CompleteEvent("autumn", 1), Engine::KeyNotFoundException);
    EXPECT_TRUE(notices.empty());
}

TEST_F(EventSimulatorTest, WithoutAComplexRootTheNoticesReachNobody) {
    // The inert simulator is a valid server simulator but not a complex root, so the system is
    // left without a root to inject its notices through.
    auto lone = std::make_shared<Systems::EventSimulatorSystem>(
        events, std::static_pointer_cast<Systems::IServerSimulator>(std::make_shared<Systems::InertServerSimulator>()));
    EXPECT_FALSE(lone->ServerSimulatorRoot());
    // Create comes before Init, as for a system added to the context; this one is driven by hand
    // because the fixture already has its own.
    lone->Create(context);
    Engine::Task<> init = lone->Init();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    started.clear();
    lone->StartEvent("winter", 3);
    Frame();
    // The same call gives "winter_3" in TheSystemDrivesTheEventSystem. Here it neither throws nor
    // has any effect, on the signal or on the event list.
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(events->GetEvent("winter_3"));
}

} // namespace
} // namespace Tarsk::Testing

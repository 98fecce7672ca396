// The event system on the connection system over the scripted client, with event content added to
// the packed model and every event signal recorded in order.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "game/context/SecondPassed.h"
#include "game/context/System.h"
#include "game/rewards/IRewardSystem.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/tests/support/MetagameSystemsTest.h"

namespace Tarsk::Testing {
namespace {

using Strings = std::vector<std::string>;
using Systems::EventModel;
using Systems::EventSystem;
namespace Events = Content::Model::Events;
using State = EventModel::StateType;

// Records registrations and show-and-claim starts; nothing is shown.
class FakeRewards : public Systems::System, public IRewardSystem {
public:
    // Ids in the order RegisterReward received them; the tier claim test compares this list whole,
    // so a second registration of the same id would show up too.
    std::vector<std::int64_t> registered;
    std::vector<std::int64_t> shown;

    std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const override { return {}; }
    // Keeps the id and lets the model go. The pointer is followed without a check, so a caller
    // must pass a real reward.
    void RegisterReward(std::shared_ptr<IRewardModel> reward) override { registered.push_back(reward->Id()); }
    std::shared_ptr<IRewardModel> GetReward(std::int64_t) const override { return nullptr; }
    Engine::Task<> Claim(std::int64_t) override { co_return; }
    // Taking the id by value keeps it in the coroutine's own frame. It goes into shown, which lets
    // a test tell a reward that was merely registered from one that was also presented.
    Engine::Task<> ShowAndClaim(std::int64_t id) override {
        shown.push_back(id);
        co_return;
    }
    Engine::Task<> Claim(std::vector<std::int64_t>) override { co_return; }
    // The list form records nothing, so a system that switched to it would leave shown empty and
    // fail the claim test.
    Engine::Task<> ShowAndClaim(std::vector<std::int64_t>) override { co_return; }
};

::EventInfo_EventTaskInfo Task(const std::string& id, std::int64_t completions, bool claimed, std::int64_t limit) {
    ::EventInfo_EventTaskInfo task;
    task.set_id(id);
    task.set_completions(completions);
    task.set_claimed(claimed);
    task.set_limit(limit);
    return task;
}

::EventInfo_EventTierInfo Tier(const std::string& id, std::vector<::EventInfo_EventTaskInfo> tasks = {},
                               bool locked = false, bool claimed = false) {
    ::EventInfo_EventTierInfo tier;
    tier.set_id(id);
    tier.set_locked(locked);
    tier.set_claimed(claimed);
    // add_tasks appends a blank message and returns a pointer to it, so each task is copied into
    // the tier and the argument list can be dropped afterwards.
    for (auto& task : tasks)
        *tier.add_tasks() = task;
    return tier;
}

::EventInfo Info(const std::string& id, int instance, int startsIn, int endsIn, int visibleFor, float priority = 0,
                 std::vector<::EventInfo_EventTierInfo> tiers = {}) {
    ::EventInfo info;
    info.set_id(id);
    info.set_event_instance_id(instance);
    // The three times decide the state at arrival. With endsIn above zero the event is Active,
    // even if startsIn is 50; with endsIn zero, a positive visibleFor gives Ended and a positive
    // startsIn gives Locked.
    info.set_starts_in(startsIn);
    info.set_ends_in(endsIn);
    info.set_visible_for(visibleFor);
    info.set_priority(priority);
    for (auto& tier : tiers)
        *info.add_tiers() = tier;
    return info;
}

// The result points to const because tiers hold their tasks as shared read-only content; the
// fields have to be filled in before it is returned.
std::shared_ptr<const Events::Tasks::EventTaskContentModel> TaskContent(const std::string& id, float points) {
    auto task = std::make_shared<Events::Tasks::EventTaskContentModel>();
    task->id = id;
    task->pointsReward = points;
    return task;
}

Events::EventTierContentModel TierContent(const std::string& id,
                                          std::vector<std::shared_ptr<const Events::Tasks::EventTaskContentModel>> tasks) {
    Events::EventTierContentModel tier;
    tier.id = id;
    tier.tasks = std::move(tasks);
    return tier;
}

// "spring" ranks its players; "plain" does not; "gone" has no content.
void AddEventContent(Content::Model::ContentModel& model) {
    Events::EventContentModel spring;
    spring.id = "spring";
    // The icon has to be given a value before the arrow can reach its assetName. No background
    // icon is set, which the arrival test relies on.
    spring.icon = Content::Model::AssetBundleEntry{};
    spring.icon->assetName = "spring_icon";
    // Empty settings are enough: their presence is what makes the system create a ranking model
    // for "spring".
    spring.rankingSettings = Events::EventRankingSettingsContentModel{};
    // Points per tier are 4 + 6 = 10, 2.5 + 3.75 + 13.75 = 20, and 30, or 60 together. The
    // fractions in t2 let the score test see rounding. Task ids repeat between tiers, so a task is
    // identified by its tier and id together.
    spring.tiers = std::vector<Events::EventTierContentModel>{
        TierContent("t1", {TaskContent("a", 4), TaskContent("b", 6)}),
        TierContent("t2", {TaskContent("a", 2.5f), TaskContent("b", 3.75f), TaskContent("c", 13.75f)}),
        TierContent("t3", {TaskContent("a", 30)})};
    Events::EventContentModel plain;
    plain.id = "plain";
    // Starts a fresh event table, dropping whatever events the packed model carried, and gives the
    // two assignments below something to write into.
    model.events.emplace();
    (*model.events)["spring"] = spring;
    (*model.events)["plain"] = plain;
    // One rare and one common prey let the lure requirements be checked by rarity. Changing either
    // value alters the expected results in the Requirements test.
    model.prey["boar"].rarity = Content::Model::Animals::Rarity::RARE;
    model.prey["stag"].rarity = Content::Model::Animals::Rarity::COMMON;
}

// Fixture that builds the system under test with a fake reward system and turns its signals into
// one list of strings, so a test can check which signals came and in what order.
class EventSystemTest : public MetagameSystemsTest {
protected:
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        // The content change and the addSystems callback are both set before Start, so that events
        // and secondPassed are filled in by the time a test body uses them.
        content->AddContentModifier(&AddEventContent);
        addSystems = [this](TestContext& c) {
            auto& s = c.Signals();
            secondPassed = s.Get<Systems::SecondPassed>();
            // The same fake is registered here and handed to the event system below, so what the
            // system does with rewards can be read from the fixture's own pointer.
            c.Add<IRewardSystem>(rewards);
            // The signals come from the locator that Record also uses, so the recorder listens to
            // the very objects the system dispatches.
            events = std::make_shared<EventSystem>(
                std::make_shared<Systems::EventsModel>(), content, connection, players, rewards, secondPassed,
                s.Get<Systems::EventsUpdated>(), s.Get<Systems::EventChanged>(), s.Get<Systems::EventStarted>(),
                s.Get<Systems::EventCompleted>(), s.Get<Systems::EventEnded>(), s.Get<Systems::EventTierAdded>(),
                s.Get<Systems::EventTierChanged>(), s.Get<Systems::EventTierClaimed>(),
                s.Get<Systems::EventTierCompleted>(), s.Get<Systems::EventTaskProgressChanged>(),
                s.Get<Systems::EventTaskClaimed>(), s.Get<Systems::EventTaskCompleted>(),
                s.Get<Systems::EventLeaderboardClaimed>());
            c.Add<EventSystem>(events);
            Record(s);
        };
        Start();
        SignIn();
    }

    // Attaches one listener per event signal. An entry is the signal's short name followed by its
    // arguments, split by spaces, as in "tier-added spring_7 t3".
    void Record(Code::Signals::SignalLocator& s) {
        // The returned listener outlives this helper, so it copies the name pointer instead of
        // referring to it. That works because the names passed in are string literals, which last
        // as long as the program.
        auto one = [this](const char* name) {
            return [this, name](const std::string& id) { log.push_back(std::string(name) + " " + id); };
        };
        auto two = [this](const char* name) {
            return [this, name](const std::string& id, const std::string& tier) {
                log.push_back(std::string(name) + " " + id + " " + tier);
            };
        };
        auto three = [this](const char* name) {
            return [this, name](const std::string& id, const std::string& tier, const std::string& task) {
                log.push_back(std::string(name) + " " + id + " " + tier + " " + task);
            };
        };
        s.Get<Systems::EventsUpdated>()->AddListener([this] { log.push_back("updated"); });
        s.Get<Systems::EventChanged>()->AddListener(one("changed"));
        s.Get<Systems::EventStarted>()->AddListener(one("started"));
        s.Get<Systems::EventEnded>()->AddListener(one("ended"));
        s.Get<Systems::EventCompleted>()->AddListener(one("completed"));
        s.Get<Systems::EventLeaderboardClaimed>()->AddListener(one("leaderboard"));
        s.Get<Systems::EventTierAdded>()->AddListener(two("tier-added"));
        s.Get<Systems::EventTierChanged>()->AddListener(two("tier-changed"));
        s.Get<Systems::EventTierClaimed>()->AddListener(two("tier-claimed"));
        s.Get<Systems::EventTierCompleted>()->AddListener(two("tier-completed"));
        s.Get<Systems::EventTaskClaimed>()->AddListener(three("task-claimed"));
        s.Get<Systems::EventTaskCompleted>()->AddListener(three("task-completed"));
        // Written out by hand because this signal also carries a number, the completions, which
        // becomes the last word: "progress spring_7 t1 c 2".
        s.Get<Systems::EventTaskProgressChanged>()->AddListener(
            [this](const std::string& id, const std::string& tier, const std::string& task, const std::int32_t& p) {
                log.push_back("progress " + id + " " + tier + " " + task + " " + std::to_string(p));
            });
    }

    // Feeds infos straight to the system in the list type of the protocol, without going through
    // the connection.
    void Load(std::vector<::EventInfo> infos) {
        google::protobuf::RepeatedPtrField<::EventInfo> list;
        for (auto& info : infos)
            *list.Add() = info;
        events->Load(list);
    }
    // Puts one event in the model without signals.
    void Add(const ::EventInfo& info) { events->AddEvent(info); }

    void Progress(const std::string& event, int instance, const std::string& tier, const std::string& task,
                  std::int64_t completions) {
        ::EventTaskUpdateInfo info;
        info.set_event_id(event);
        info.set_event_instance_id(instance);
        info.set_tier_id(tier);
        info.set_task_id(task);
        info.set_completions(completions);
        // Delivered as a server notice, so the test covers the system's subscription as well as
        // its handling of the update.
        Notice(info);
    }

    // One second of the clock in all, the time system's signal just before its end.
    void Second() {
        // The signal comes with 0.01 of the second still to go. For an event with three seconds of
        // claim time it fires at 0.99, 1.99 and 2.99, and the event is expected to retire on the
        // third, when less than a whole second is left.
        Engine::Application::Step(0.99f);
        secondPassed->Dispatch();
        Frame();
    }

    Strings Take() {
        Strings taken;
        // Swapping empties the log, so the next call returns what was signalled since this one.
        // Calling it and ignoring the result discards signals a test does not care about.
        taken.swap(log);
        return taken;
    }

    static Strings Ids(const std::vector<std::shared_ptr<EventModel>>& list) {
        Strings ids;
        for (const auto& e : list)
            ids.push_back(e->ContentId());
        return ids;
    }

    std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
    // Null until the addSystems callback has run during SetUp.
    std::shared_ptr<EventSystem> events;
    std::shared_ptr<Systems::SecondPassed> secondPassed;
    Strings log;
};

// ---- Arrival and updates ----

TEST_F(EventSystemTest, TheStateAtArrivalFollowsTheTimes) {
    struct Row {
        int startsIn, endsIn, visibleFor;
        State state;
    };
    // The second row is the telling one: a start 50 seconds away does not matter while endsIn is
    // positive, so the event is Active. The same start with endsIn zero gives Locked.
    const Row rows[] = {{0, 0, 100, State::Ended}, {50, 10, 0, State::Active}, {50, 0, 0, State::Locked}};
    // Gives the rows the ids plain_1 to plain_3 at indexes 0 to 2, which is why "spring_7" is
    // expected at index 3 below.
    int instance = 1;
    for (const auto& row : rows) {
        auto event = events->AddEvent(Info("plain", instance++, row.startsIn, row.endsIn, row.visibleFor));
        ASSERT_TRUE(event);
        EXPECT_EQ(event->State(), row.state) << row.startsIn << " " << row.endsIn;
    }
    EXPECT_EQ(events->GetEvent("plain_1")->ClaimTimeRemaining(), 100);
    EXPECT_EQ(events->AddEvent(Info("spring", 7, 0, 10, 0))->Id(), "spring_7");
    // The same content id and instance again is refused with a null result, and the list keeps its
    // length.
    EXPECT_FALSE(events->AddEvent(Info("spring", 7, 0, 10, 0)));
    EXPECT_EQ(events->GetEventIndex("spring", 7), 3);
    EXPECT_EQ(events->GetEventIndex("spring_8"), -1);
    EXPECT_EQ(events->GetListIconAssetName("spring_7"), "spring_icon");
    EXPECT_EQ(events->GetBackgroundIconAssetName("spring_7"), "");
    // AddEvent is silent, even for a refused duplicate, which is why the other tests can use it to
    // set up a model with an empty log.
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, LoadAppliesEveryEventAndDispatchesUpdatedOnce) {
    Load({Info("spring", 7, 0, 10, 0), Info("plain", 1, 5, 0, 0), Info("plain", 2, 0, 0, 5)});
    // Three events give a single signal, with no "started" or "changed" for the new ones, so
    // listeners refresh once per load.
    EXPECT_EQ(Take(), Strings{"updated"});
    EXPECT_EQ(events->Events().size(), 3u);
}

TEST_F(EventSystemTest, ARankingModelIsMadeOnlyForContentWithRankingSettings) {
    auto ranked = events->AddEvent(Info("spring", 7, 0, 10, 0));
    ASSERT_TRUE(ranked->RankingModel());
    // The model exists because of the content settings, but stays invalid as the info carried no
    // ranking data.
    EXPECT_FALSE(ranked->RankingModel()->IsValid());
    EXPECT_FALSE(events->AddEvent(Info("plain", 1, 0, 10, 0))->RankingModel());
    // An event whose content is unknown is still accepted; it just has no ranking model.
    EXPECT_FALSE(events->AddEvent(Info("gone", 1, 0, 10, 0))->RankingModel());
}

TEST_F(EventSystemTest, ALaterInfoUpdatesInPlaceAndSignalsOnlyRealChanges) {
    // Works on its own copy of the info. Calling mutable_ranking_info creates the sub-message, so
    // it counts as present even when the values written are false or zero.
    auto withRanking = [](::EventInfo info, bool claimed, bool hasRewards, std::int64_t rank) {
        info.mutable_ranking_info()->set_claimed(claimed);
        info.mutable_ranking_info()->set_has_rewards(hasRewards);
        info.mutable_ranking_info()->set_player_rank(rank);
        return info;
    };
    Add(withRanking(Info("spring", 7, 0, 10, 0), false, false, 4));
    struct Step {
        ::EventInfo info;
        Strings signals;
    };
    // The rows build on each other, so their order matters. Row one changes the end time, the
    // claimed flag and the rank (4 to 1) without a signal. Row two goes from Active to Ended, and
    // row three turns the reward flag on. Rows four and five lack ranking info and signal although
    // they are identical. Row six brings ranking back.
    const Step steps[] = {
        {withRanking(Info("spring", 7, 0, 20, 0), true, false, 1), {}},                       // nothing changed
        {withRanking(Info("spring", 7, 0, 0, 5), false, false, 2), {"changed spring_7"}},      // state
        {withRanking(Info("spring", 7, 0, 0, 5), false, true, 2), {"changed spring_7"}},       // reward flag
        {Info("spring", 7, 0, 0, 5), {"changed spring_7"}},                                    // no ranking info
        {Info("spring", 7, 0, 0, 5), {"changed spring_7"}},                                    // ... every time
        {withRanking(Info("spring", 7, 0, 0, 5), true, false, 9), {"changed spring_7"}},       // installed
    };
    for (const auto& step : steps) {
        events->UpdateEvent(step.info);
        EXPECT_EQ(Take(), step.signals);
    }
    EXPECT_EQ(events->Events().size(), 1u);
    const auto& ranking = events->GetEvent("spring_7")->RankingModel();
    ASSERT_TRUE(ranking && ranking->IsValid());
    // Once the last row's ranking is in place, an info saying unclaimed and rank 1 does not
    // overwrite it: the claimed flag stays true and the rank stays 9.
    events->UpdateEvent(withRanking(Info("spring", 7, 0, 0, 5), false, false, 1));
    EXPECT_TRUE(ranking->Claimed);
    EXPECT_EQ(ranking->PlayerRank(), 9);
}

TEST_F(EventSystemTest, TiersAreKeptAppendedAndTheirNewTasksSkipped) {
    Add(Info("spring", 7, 0, 10, 0, 0, {Tier("t1", {Task("a", 0, false, 3)}), Tier("t2")}));
    // The update leaves out t2, adds task z to the known tier t1 and brings a new tier t3. The
    // expected result is t1, t2, t3: a missing tier is kept, a new one goes to the end, and z is
    // not added.
    auto info = Info("spring", 7, 0, 10, 0, 0, {Tier("t1", {Task("a", 1, false, 3), Task("z", 0, false, 3)}),
                                                Tier("t3", {Task("a", 0, false, 1)})});
    // Makes ranking info present with default values. The event had none before, so this is the
    // "installed" step of the previous test and accounts for the "changed" signal; the state stays
    // Active throughout.
    info.mutable_ranking_info();
    events->UpdateEvent(info);
    // The event's own change comes first, then progress in known tiers, then added tiers. Task a
    // of t3 gives no progress signal, since it arrives as part of the new tier.
    EXPECT_EQ(Take(), (Strings{"changed spring_7", "progress spring_7 t1 a 1", "tier-added spring_7 t3"}));
    auto event = events->GetEvent("spring_7");
    ASSERT_EQ(event->Tiers().size(), 3u);
    EXPECT_EQ(event->Tiers()[1]->Id(), "t2");
    EXPECT_EQ(event->Tiers()[2]->Id(), "t3");
    EXPECT_EQ(event->Tiers()[0]->Tasks().size(), 1u);
}

TEST_F(EventSystemTest, StartAndEndNotices) {
    ::NewEventStartedInfo started;
    *started.mutable_event() = Info("spring", 7, 0, 10, 0);
    Notice(started);
    EXPECT_EQ(Take(), (Strings{"started spring_7", "changed spring_7"}));
    ASSERT_TRUE(events->GetEvent("spring_7"));
    // A start notice with no event inside is ignored: no signal and no blank entry in the list.
    Notice(::NewEventStartedInfo{});
    EXPECT_TRUE(Take().empty());

    // Read before the end notice so the two can be compared: ending by notice changes the state
    // but leaves the stored end time as it was.
    const auto activeEnd = events->GetEvent("spring_7")->ActiveEndTimestamp();
    ::EventEndInfo ended;
    ended.set_event_id("spring");
    ended.set_event_instance_id(7);
    Notice(ended);
    EXPECT_EQ(Take(), (Strings{"ended spring_7", "changed spring_7"}));
    EXPECT_EQ(events->GetEvent("spring_7")->State(), State::Ended);
    EXPECT_EQ(events->GetEvent("spring_7")->ActiveEndTimestamp(), activeEnd);
    // Same content, other instance. Both parts of the id must match, so the notice neither touches
    // spring_7 nor adds an event.
    ended.set_event_instance_id(8);
    Notice(ended);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(events->Events().size(), 1u);
}

TEST_F(EventSystemTest, RefreshEventAsksForOneEventAndAppliesTheReply) {
    Add(Info("spring", 7, 0, 10, 0));
    // An id that is not in the model sends nothing, so the single request counted below belongs to
    // spring_7.
    events->RefreshEvent("spring_8");
    events->RefreshEvent("spring_7");
    Frame();
    const auto sent = client->SentOf<::GetEventInfoRequest>();
    ASSERT_EQ(sent.size(), 1u);
    // The joined id "spring_7" travels as its two parts, content id and instance number.
    EXPECT_EQ(sent[0]->event_id(), "spring");
    EXPECT_EQ(sent[0]->event_instance_id(), 7);
    ::GetEventInfoReply reply;
    *reply.mutable_event_info() = Info("spring", 7, 0, 0, 30);
    Answer<::GetEventInfoRequest>(reply);
    EXPECT_EQ(events->GetEvent("spring_7")->State(), State::Ended);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

// ---- Each second ----

TEST_F(EventSystemTest, AnEndedEventRetiresWhenItsClaimTimeRunsOut) {
    // Both times are zero and visibleFor is 3, so the event arrives as Ended with three seconds
    // left to claim.
    Add(Info("plain", 1, 0, 0, 3));
    Second();
    Second();
    EXPECT_TRUE(Take().empty());
    Second();
    EXPECT_EQ(Take(), Strings{"changed plain_1"});
    // A retired event can still be found by its id, but the count and the priority list leave it
    // out. Code holding the id therefore has to look at the state as well.
    EXPECT_EQ(events->GetEvent("plain_1")->State(), State::None);
    EXPECT_EQ(events->GetEventCount(), 0);
    EXPECT_TRUE(events->GetEventsByPriority().empty());
    // Retiring also asks the server for the current list, once.
    EXPECT_EQ(client->SentOf<::GetEventsRequest>().size(), 1u);
    Answer<::GetEventsRequest>(::GetEventsReply{});
    // Throws away what the reply signalled, so the check after the next second sees that second
    // alone.
    Take();
    Second();
    EXPECT_TRUE(Take().empty());
    // Retirement happens once: a further second brings neither a signal nor another request, even
    // though the earlier request has been answered.
    EXPECT_EQ(client->SentOf<::GetEventsRequest>().size(), 1u);
}

TEST_F(EventSystemTest, ATemporaryEventRetiresWhenItsDeadlineRunsOut) {
    // With one second to run, the event goes from Active straight to None. It does not pass
    // through Ended, although the info grants 100 seconds of visibility.
    Add(Info("plain", 0, 0, 1, 100));
    Second();
    EXPECT_EQ(Take(), Strings{"changed plain_0"});
    EXPECT_EQ(events->GetEvent("plain_0")->State(), State::None);
}

TEST_F(EventSystemTest, AnOutdatedLockedEventAsksEverySecondOnceAnswered) {
    // The start is one second away. When it has passed, the system does not unlock the event by
    // its own clock; it stays Locked and the server is asked for news.
    Add(Info("plain", 1, 1, 0, 0));
    for (int i = 0; i < 5; ++i) {
        Second();
        // Answering within the loop frees the next second to ask again, giving five requests in
        // five seconds. The empty reply leaves the event in place and still Locked.
        Answer<::GetEventsRequest>(::GetEventsReply{});
    }
    EXPECT_EQ(client->SentOf<::GetEventsRequest>().size(), 5u);
    EXPECT_EQ(events->GetEvent("plain_1")->State(), State::Locked);
}

TEST_F(EventSystemTest, AnUnansweredSecondRefreshHoldsBackTheNextOnes) {
    Add(Info("plain", 1, 1, 0, 0));
    for (int i = 0; i < 5; ++i)
        Second();
    // One request is outstanding, so the other four seconds send nothing; otherwise a slow server
    // would collect a new request each second.
    EXPECT_EQ(client->SentOf<::GetEventsRequest>().size(), 1u);
    Answer<::GetEventsRequest>(::GetEventsReply{});
    Second();
    EXPECT_EQ(client->SentOf<::GetEventsRequest>().size(), 2u);
    // The screens' refresh is not held back.
    events->RefreshEvents();
    // The second request is still unanswered at this point, so the third one shows that a direct
    // refresh goes out regardless.
    Frame();
    EXPECT_EQ(client->SentOf<::GetEventsRequest>().size(), 3u);
}

// ---- Ordering ----

TEST_F(EventSystemTest, OrderingForTheScreens) {
    Add(Info("A", 1, 0, 100, 0, 2));
    Add(Info("B", 1, 0, 200, 0, 1));
    Add(Info("C", 1, 0, 0, 100, 5, {Tier("t1")})); // ended, its completed tier unclaimed
    Add(Info("D", 1, 100, 0, 0, 0));
    Add(Info("E", 1, 0, 50, 0, 1));
    // C leads despite its priority of 5, as it has something to claim. Among the active events a
    // lower number comes first, so E and B (1) precede A (2), and E precedes B because it ends in
    // 50 seconds, not 200. D is locked and comes last even with priority 0.
    EXPECT_EQ(Ids(events->GetEventsByPriority()), (Strings{"C", "E", "B", "A", "D"}));
    // The top event is E, not C: the ended event at the head of the list is passed over.
    EXPECT_EQ(events->GetTopEvent()->ContentId(), "E");
    EXPECT_EQ(events->GetTopUnlockedEvent()->ContentId(), "E");
    // This list keeps the order of arrival and ignores priority, unlike the one above.
    EXPECT_EQ(Ids(events->GetActiveEvents()), (Strings{"A", "B", "E"}));
    // A, B, C and E count; the ended C is included and the locked D is not.
    EXPECT_EQ(events->GetUnlockedEventsCount(), 4);
    EXPECT_EQ(events->GetEventCount(), 5);
}

TEST_F(EventSystemTest, EqualActiveEventsKeepTheirOrderOfArrival) {
    // The two tie on state, priority and end time. Their names are the reverse of alphabetical
    // order, so a sort that fell back on the id would fail here.
    Add(Info("late", 1, 0, 100, 0, 1));
    Add(Info("early", 1, 0, 100, 0, 1));
    EXPECT_EQ(Ids(events->GetEventsByPriority()), (Strings{"late", "early"}));
    EXPECT_EQ(events->GetTopEvent()->ContentId(), "late");
}

// ---- Progress ----

TEST_F(EventSystemTest, ProgressSignalsInOrder) {
    // Both tasks are already claimed, but b stands at 3 of 3 and c at 1 of 2. Completion is worked
    // out when progress arrives, not when the event does.
    Add(Info("spring", 7, 0, 100, 0, 0, {Tier("t1", {Task("b", 3, true, 3), Task("c", 1, true, 2)})}));
    // The count does not change, yet b is now marked complete. The tier has to wait for c.
    Progress("spring", 7, "t1", "b", 3);
    EXPECT_EQ(Take(), (Strings{"progress spring_7 t1 b 3", "task-completed spring_7 t1 b"}));
    Progress("spring", 7, "t1", "c", 2);
    // Completion spreads outwards from c at 2 of 2: task, then tier, then the event, as t1 is its
    // one tier. The "changed" signals follow the "completed" ones.
    EXPECT_EQ(Take(), (Strings{"progress spring_7 t1 c 2", "task-completed spring_7 t1 c", "tier-completed spring_7 t1",
                               "tier-changed spring_7 t1", "completed spring_7", "changed spring_7"}));
    Progress("spring", 7, "t1", "c", 2);
    // Repeating the notice reports progress again but completes nothing twice.
    EXPECT_EQ(Take(), Strings{"progress spring_7 t1 c 2"});
    // A wrong instance, tier or task id is ignored without a signal.
    Progress("spring", 8, "t1", "c", 2);
    Progress("spring", 7, "t9", "c", 2);
    Progress("spring", 7, "t1", "x", 2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, TheFirstUpdateCompletesWhatIsAlreadyAtItsLimit) {
    // Both tasks arrive at their limit, one claimed and one not. The update completes both tasks,
    // but just t1 goes on to complete as a tier; t2 stops at its unclaimed task, so the event does
    // not complete either.
    const auto tiers = std::vector{Tier("t1", {Task("a", 2, true, 2)}), Tier("t2", {Task("a", 5, false, 5)})};
    Add(Info("plain", 1, 0, 100, 0, 0, tiers));
    auto update = Info("plain", 1, 0, 100, 0, 0, tiers);
    update.mutable_ranking_info();
    events->UpdateEvent(update);
    EXPECT_EQ(Take(), (Strings{"changed plain_1", "progress plain_1 t1 a 2", "task-completed plain_1 t1 a",
                               "tier-completed plain_1 t1", "tier-changed plain_1 t1", "progress plain_1 t2 a 5",
                               "task-completed plain_1 t2 a"}));
}

// ---- Queries ----

TEST_F(EventSystemTest, ClaimabilityAndCounts) {
    // t1 has no tasks and so counts as complete. In t2, a has a limit of zero, b is exactly at its
    // limit, and c is past it at 7 of 5.
    Add(Info("spring", 7, 0, 100, 0, 0,
             {Tier("t1"), Tier("t2", {Task("a", 3, false, 0), Task("b", 5, false, 5), Task("c", 7, false, 5)})}));
    // Its task is full at 5 of 5, but the event has ended, so the task cannot be claimed.
    Add(Info("plain", 1, 0, 0, 100, 0, {Tier("t1", {Task("a", 5, false, 5)})}));
    EXPECT_TRUE(events->IsTierClaimable("spring_7", "t1"));
    EXPECT_FALSE(events->IsTaskClaimable("spring_7", "t2", "a"));
    EXPECT_TRUE(events->IsTaskClaimable("spring_7", "t2", "b"));
    // Claimability is judged from the counts, so b can be claimed before any progress update has
    // set its completed flag.
    EXPECT_FALSE(events->GetEventTask("spring_7", "t2", "b")->IsCompleted);
    EXPECT_FALSE(events->IsTierClaimable("spring_7", "t2"));
    EXPECT_FALSE(events->IsTaskClaimable("plain_1", "t1", "a"));
    EXPECT_FALSE(events->IsTaskClaimable("spring_7", "t2", "x"));

    // 7 / 5 = 1.4: the ratio is not capped at 1, so a progress bar has to do that itself. Task a,
    // with a limit of zero, gives 0 without dividing.
    EXPECT_FLOAT_EQ(events->GetTaskProgressNormalized("spring_7", "t2", "c"), 1.4f);
    EXPECT_EQ(events->GetTaskProgressNormalized("spring_7", "t2", "a"), 0.0f);
    EXPECT_EQ(events->GetCompletedTierCount(events->GetEvent("spring_7")), 1);
    EXPECT_EQ(events->GetCurrentEventTier("spring_7")->Id(), "t1");
    // The current tier is the first unclaimed one, so marking t1 by hand moves it on to t2.
    events->GetEventTier("spring_7", "t1")->IsClaimed = true;
    EXPECT_EQ(events->GetCurrentEventTier("spring_7")->Id(), "t2");

    auto spring = events->GetEvent("spring_7");
    // The two items are tasks b and c; t1 no longer counts since it was marked claimed above.
    EXPECT_EQ(events->GetClaimableItemCount(spring), 2);
    spring->UpdateRankingModel(std::make_shared<Code::Model::EventRankingModel>(false, true, 1, 1));
    EXPECT_EQ(events->GetClaimableItemCount(spring), 3);
    // Marking the ranking as claimed leaves this count at 3, so the count does not follow that
    // flag.
    spring->RankingModel()->Claimed = true;
    EXPECT_EQ(events->GetClaimableItemCount(spring), 3);
    EXPECT_EQ(events->GetClaimableItemCount(), 3);
    EXPECT_EQ(events->GetClaimableTaskCount(), 2);
    auto t2 = events->GetEventTier("spring_7", "t2");
    // A locked tier hides its claimable tasks: b and c no longer count.
    t2->IsLocked = true;
    EXPECT_EQ(events->GetClaimableTaskCount(t2, "spring_7"), 0);

    // An empty tier would be claimable in a running event, but the locked event brings the count
    // to 0.
    Add(Info("locked", 1, 100, 0, 0, 0, {Tier("t1")}));
    EXPECT_EQ(events->GetClaimableTierCount(events->GetEvent("locked_1")), 0);
}

TEST_F(EventSystemTest, CompletedTiersAreCountedFromTheStart) {
    // Counting stops at the first incomplete tier. t2 is at 0 of 1, so t3 is not reached although
    // it has no tasks and is complete, and the result is 1.
    Add(Info("plain", 1, 0, 100, 0, 0, {Tier("t1"), Tier("t2", {Task("a", 0, false, 1)}), Tier("t3")}));
    EXPECT_EQ(events->GetCompletedTierCount(events->GetEvent("plain_1")), 1);
    EXPECT_EQ(events->GetTierIndex("plain_1", "t3"), 2);
    EXPECT_EQ(events->GetTierIndex("plain_1", "t9"), -1);
}

TEST_F(EventSystemTest, PointsAndScore) {
    Add(Info("spring", 7, 0, 100, 0, 0,
             {Tier("t1"), Tier("t2", {Task("a", 0, true, 1), Task("b", 0, true, 1), Task("c", 0, false, 1)}),
              Tier("t3")}));
    // Tier points add up from the first tier: 10 + 20 + 30 = 60 for t3. They come from the
    // content, which is why t1 gives 10 although its info lists no tasks.
    EXPECT_FLOAT_EQ(events->GetTierPoints("spring_7", "t3"), 60.0f);
    EXPECT_FLOAT_EQ(events->GetTierPoints("spring_7", "t1"), 10.0f);
    EXPECT_EQ(events->GetTierPoints("spring_7", "t9"), 0.0f);
    // The score counts claimed tasks: 2.5 + 3.75 = 6.25, given as 6. Task c is unclaimed, so its
    // 13.75 is left out. The completions are zero throughout, so they play no part.
    EXPECT_EQ(events->GetEventScore("spring_7"), 6);
    EXPECT_FLOAT_EQ(events->GetTaskPoints("spring_7", "t2", "b"), 3.75f);
    EXPECT_EQ(events->GetTaskPoints("spring_7", "t2", "x"), 0.0f);
}

// ---- Requirements ----

template <class T> std::shared_ptr<T> Condition(Events::EventConditionType type) {
    auto made = std::make_shared<T>();
    // The type tag is stored apart from the C++ class, so it has to be set to match the class
    // being made.
    made->type = type;
    return made;
}

TEST_F(EventSystemTest, Requirements) {
    using Rarity = Events::Tasks::RarityCondition;
    auto level = [&](int min, int max) {
        auto c = Condition<Events::PlayerLevelEventConditionContentModel>(Events::EventConditionType::PLAYER_LEVEL);
        // Range takes its upper bound first, hence the swapped order.
        c->levels = Content::Model::Range{max, min};
        return c;
    };
    auto lure = [&](std::optional<std::string> prey, int minLevel, Rarity rarity) {
        auto c = Condition<Events::LureLevelEventConditionContentModel>(Events::EventConditionType::LURE_LEVEL);
        c->preyId = prey;
        c->minLevel = minLevel;
        c->rarity = rarity;
        return c;
    };
    auto weapon = [&](std::optional<std::string> id, int minLevel) {
        auto c = Condition<Events::WeaponLevelEventConditionContentModel>(Events::EventConditionType::WEAPON_LEVEL);
        c->weaponId = id;
        c->minLevel = minLevel;
        return c;
    };
    auto setLevel = [&](int value) {
        ::PlayerLevelInfo info;
        info.set_level(value);
        player->Update(info);
    };
    auto lures = player->Lures()->Value();
    // The entries are pointers, so changing a level here reaches the player's own lures, which the
    // requirement check reads. The three ids must already be among them.
    lures["boar"]->ChangeLevel(2);  // RARE prey
    lures["stag"]->ChangeLevel(5);  // COMMON prey
    lures["fox"]->ChangeLevel(0);

    // Both ends of the range 3 to 5 are included; 6 is the first level to fail. The player is left
    // at level 6 for the checks further down.
    for (const auto& [value, met] : std::vector<std::pair<int, bool>>{{3, true}, {5, true}, {6, false}}) {
        setLevel(value);
        EXPECT_EQ(events->IsRequirementMet(*level(3, 5)), met) << value;
    }
    EXPECT_TRUE(events->IsRequirementMet(*lure(std::nullopt, 2, Rarity::RARE)));
    // The stag is at level 5, but it is common prey, so the rare boar at level 2 is the best match
    // and 3 is out of reach.
    EXPECT_FALSE(events->IsRequirementMet(*lure(std::nullopt, 3, Rarity::RARE)));
    EXPECT_TRUE(events->IsRequirementMet(*lure(std::nullopt, 5, Rarity::COMMON)));
    EXPECT_TRUE(events->IsRequirementMet(*lure(std::nullopt, 5, Rarity::ANY)));
    // A named prey is judged by its own lure: the boar's level 2 fails even though the stag would
    // reach 5.
    EXPECT_FALSE(events->IsRequirementMet(*lure(std::string("boar"), 5, Rarity::ANY)));
    EXPECT_TRUE(events->IsRequirementMet(*lure(std::string("stag"), 5, Rarity::ANY)));

    // A weapon's level is the number of its unlocked traits. The highest is worked out from the
    // player's data, so the test does not depend on a fixed figure.
    int most = 0;
    for (const auto& [id, model] : player->Weapons()->Value())
        most = std::max(most, static_cast<int>(model->GetUnlockedTraits().size()));
    ASSERT_GE(most, 1);
    EXPECT_TRUE(events->IsRequirementMet(*weapon(std::nullopt, most)));
    EXPECT_FALSE(events->IsRequirementMet(*weapon(std::nullopt, most + 1)));
    // A weapon the player does not have counts as level 0, which meets a minimum of 0 but not of
    // 1.
    EXPECT_TRUE(events->IsRequirementMet(*weapon(std::string("w_none"), 0)));
    EXPECT_FALSE(events->IsRequirementMet(*weapon(std::string("w_none"), 1)));

    // Has to be in place before the two calls below, as each of them logs an error and returns
    // false.
    Engine::ScopedLogCapture captured;
    auto clan = Condition<Events::ClanMemberEventConditionContentModel>(Events::EventConditionType::CLAN_MEMBER);
    auto date = Condition<Events::DateEventConditionContentModel>(Events::EventConditionType::DATE);
    EXPECT_FALSE(events->IsRequirementMet(*clan));
    EXPECT_FALSE(events->IsRequirementMet(*date));
    EXPECT_EQ(captured.Messages(Engine::LogType::Error),
              (Strings{"EventTierRequirementViewModel.CheckClanMember: clans not implemented yet!",
                       "EventTierRequirementViewModel.IsRequirementMet: unknown requirement type DATE"}));
    // The level condition is met, as the player is at 6, so the unsupported date condition alone
    // makes the answer false. An empty list and a null pointer both count as met.
    const EventSystem::Conditions some{level(1, 100), date};
    const EventSystem::Conditions none;
    EXPECT_FALSE(events->IsAllRequirementsAreMet(&some));
    EXPECT_TRUE(events->IsAllRequirementsAreMet(&none));
    EXPECT_TRUE(events->IsAllRequirementsAreMet(nullptr));
}

// ---- Claims ----

TEST_F(EventSystemTest, ClaimingATier) {
    Add(Info("spring", 7, 0, 100, 0, 0, {Tier("t1", {}, false, true), Tier("t2")}));
    events->ClaimTier("spring_7", "t2");
    // Sending the claim does not mark the tier; that waits for the server's reply.
    EXPECT_FALSE(events->GetEventTier("spring_7", "t2")->IsClaimed);
    Frame();
    const auto sent = client->SentOf<::ClaimEventTierRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->event_id(), "spring");
    EXPECT_EQ(sent[0]->event_instance_id(), 7);
    EXPECT_EQ(sent[0]->tier_id(), "t2");
    ::ClaimEventTierReply reply;
    reply.mutable_reward()->set_id(88);
    Answer<::ClaimEventTierRequest>(reply);
    EXPECT_EQ(rewards->registered, std::vector<std::int64_t>{88});
    EXPECT_EQ(rewards->shown, std::vector<std::int64_t>{88});
    EXPECT_TRUE(events->GetEventTier("spring_7", "t2")->IsClaimed);
    EXPECT_EQ(Take(), (Strings{"tier-claimed spring_7 t2", "tier-changed spring_7 t2"}));
    // Lets the follow-up request go out: after a tier claim the system asks for this one event
    // again.
    Frame();
    const auto refresh = client->SentOf<::GetEventInfoRequest>();
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0]->event_id(), "spring");
    EXPECT_EQ(refresh[0]->event_instance_id(), 7);

    // Without a reward the rest still runs.
    events->GetEventTier("spring_7", "t2")->IsClaimed = false;
    events->ClaimTier("spring_7", "t2");
    Frame();
    // The reply has no reward, so nothing new is registered, while the flag, both signals and the
    // refresh still follow.
    Answer<::ClaimEventTierRequest>(::ClaimEventTierReply{});
    EXPECT_EQ(rewards->registered.size(), 1u);
    EXPECT_EQ(Take(), (Strings{"tier-claimed spring_7 t2", "tier-changed spring_7 t2"}));
    Frame();
    EXPECT_EQ(client->SentOf<::GetEventInfoRequest>().size(), 2u);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(EventSystemTest, ClaimingATaskOnlyMarksIt) {
    Add(Info("spring", 7, 0, 100, 0, 0, {Tier("t2", {Task("a", 1, false, 1)})}));
    events->ClaimTask("spring_7", "t2", "a");
    Frame();
    const auto sent = client->SentOf<::ClaimEventTaskRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->task_id(), "a");
    EXPECT_EQ(sent[0]->tier_id(), "t2");
    Answer<::ClaimEventTaskRequest>(::ClaimEventTaskReply{});
    EXPECT_TRUE(events->GetEventTask("spring_7", "t2", "a")->IsClaimed);
    EXPECT_EQ(Take(), Strings{"task-claimed spring_7 t2 a"});
    Frame();
    // Unlike a tier claim, a task claim asks for no refresh; the mark and the single signal are
    // its whole effect.
    EXPECT_TRUE(client->SentOf<::GetEventInfoRequest>().empty());
}

TEST_F(EventSystemTest, AFailedClaimChangesNothing) {
    Add(Info("spring", 7, 0, 100, 0, 0, {Tier("t2", {Task("a", 1, false, 1)})}));
    events->ClaimTier("spring_7", "t2");
    events->ClaimTask("spring_7", "t2", "a");
    Frame();
    Fail<::ClaimEventTierRequest>();
    Fail<::ClaimEventTaskRequest>();
    Frame();
    EXPECT_FALSE(events->GetEventTier("spring_7", "t2")->IsClaimed);
    EXPECT_FALSE(events->GetEventTask("spring_7", "t2", "a")->IsClaimed);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(rewards->registered.empty());
    EXPECT_TRUE(client->SentOf<::GetEventInfoRequest>().empty());
    // The claims were started without anyone waiting on them, so each refused request ends up as
    // one unobserved failure.
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 2u);

    events->ClaimTier("spring_8", "t2");
    events->ClaimTask("spring_8", "t2", "a");
    Frame();
    // The counts stay at 1 from the failed attempts: a claim for an event that is not in the model
    // sends nothing.
    EXPECT_EQ(client->SentOf<::ClaimEventTierRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::ClaimEventTaskRequest>().size(), 1u);
}

} // namespace
} // namespace Tarsk::Testing

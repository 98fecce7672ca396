// The events hub's list and thumbnails, the details of the selected event and its progress banner,
// each on the event system over the scripted client and one shared selection.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/timer/Timer.h"
#include "metagame/screens/events/EventDetailsViewModel.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/events/EventsHubViewModel.h"
#include "metagame/screens/events/EventProgressViewModel.h"
#include "metagame/screens/events/EventsListViewModel.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/tests/support/EventsHubTest.h"

namespace Tarsk::Testing {
namespace {

namespace C = Content::Model;

// Drives the hub's list, thumbnails and details by loading event infos, firing commands and
// reading back the values the view models publish. Events reach the view models through the event
// system, either from Load, an update or an answered request, and the selection object ties list,
// thumbnails and details together. Time and replies move only when a test steps the engine, passes
// a second or answers a request, so a check often depends on the step just before it. The
// leaderboard tests count requests first and answer them by hand, which lets them fix how many are
// sent and which reply wins.
TEST_F(EventsHubTest, TheListOrdersByPriorityAndSelectsTheTopUnlockedEvent) {
    Load(Info("ranked", 1, 0, 100, 200, 2));
    Load(Info("plain", 2, 0, 100, 200, 1));
    auto locked = Load(Info("ranked", 3, 50, 0, 200, 0));
    auto list = List();
    // The last number of an info is its sort key, lower first: plain_2 has 1 and precedes ranked_1
    // with 2. ranked_3 has the lowest key, 0, yet comes last because it is still locked.
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"plain_2", "ranked_1", "ranked_3"}));
    ASSERT_TRUE(list->Selected()->Value());
    EXPECT_EQ(list->Selected()->Value()->Id(), "plain_2");

    // A copy of the list's value, so the same three thumbnails stay at hand, in this order,
    // through the clicks below.
    const auto thumbnails = list->Events()->Value();
    for (const auto& thumbnail : thumbnails) On(thumbnail);
    const auto& lockedThumbnail = thumbnails[2];
    EXPECT_EQ(lockedThumbnail->LockedSwitchState()->Value(), "Locked");
    // The expected time is built from the event's own remaining lock time, so this pins the
    // wording around the time and not the time format.
    EXPECT_EQ(lockedThumbnail->TimeAvailable()->Value(),
              "opens in " + ZEV::Timer::Timer::TimeToText(static_cast<float>(locked->LockTimeRemaining())));
    EXPECT_EQ(thumbnails[0]->LockedSwitchState()->Value(), "Open");
    EXPECT_EQ(thumbnails[0]->Name()->Value(), "Plain");

    // A click on a locked event leaves the selection where it was.
    lockedThumbnail->Clicked()->Fire(locked);
    EXPECT_EQ(list->Selected()->Value()->Id(), "plain_2");
    // The click carries a null event and still selects ranked_1: the thumbnail goes by its own
    // event, not by the argument.
    thumbnails[1]->Clicked()->Fire(EventPtr());
    EXPECT_EQ(list->Selected()->Value()->Id(), "ranked_1");
    std::vector<std::string> states;
    for (const auto& thumbnail : thumbnails) states.push_back(thumbnail->SelectedSwitchState()->Value());
    EXPECT_EQ(states, (std::vector<std::string>{"false", "true", "false"}));

    // An ended event whose reward waits comes before every active one.
    Load(Info("plain", 4, 0, 0, 100, 9, {Tier("t1")}));
    // Its key of 9 is the highest of the four, so by key alone it would not lead the list.
    EXPECT_EQ(Ids(*list).front(), "plain_4");
    EXPECT_EQ(list->Events()->Value().front()->TimeRemaining()->Value(), "[event_ended]");
    // A newcomer at the front does not take over a selection that is still valid.
    EXPECT_EQ(list->Selected()->Value()->Id(), "ranked_1");
}

// Only {0} stands for the time. {1} and {opens} must come through untouched, and both occurrences
// of {0} must be filled, so the text can't go through a formatter that reads other braces.
TEST_F(EventsHubTest, TheAvailableInTextReplacesOnlyItsPlaceholder) {
    lockit->texts[EventThumbnailViewModel::AvailableInKey] = "{1} {opens} in {0}, {0}";
    auto locked = Load(Info("ranked", 3, 50, 0, 200, 0));
    auto list = List();
    const auto thumbnails = list->Events()->Value();
    // Stops the test here if the list is empty, since the next lines index its first entry.
    ASSERT_EQ(thumbnails.size(), 1u);
    On(thumbnails[0]);
    const std::string time = ZEV::Timer::Timer::TimeToText(static_cast<float>(locked->LockTimeRemaining()));
    EXPECT_EQ(thumbnails[0]->TimeAvailable()->Value(), "{1} {opens} in " + time + ", " + time);
}

TEST_F(EventsHubTest, ThumbnailsShowTiersProgressAndClaimableItems) {
    // One row of the table: an event and the texts, states and bar value its thumbnail must show.
    // The amount is claimed tiers over all tiers, the progress is the claimed share of the tasks
    // in the current tier, and the notification counts what can be claimed now.
    struct Case {
        const char* name;
        ::EventInfo info;
        const char* amount;
        float progress;
        const char* claimed;
        const char* notification;
        const char* notificationState;
    };
    // Both tasks of the first tier are reached but unclaimed, which gives two items to claim; the
    // ranking reward set below makes three. The bar still reads 0.0, because it moves with claimed
    // tasks and not with reached ones.
    auto rewarded = Info("ranked", 4, 0, 100, 200, 0,
                         {Tier("t1", {Task("x", 1, false, 1), Task("y", 1, false, 1)}), Tier("t2")});
    rewarded.mutable_ranking_info()->set_has_rewards(true);
    // Edge values: with both tiers claimed no tier is left to advance, so the bar is 0.0 beside
    // 2/2, and an event without tiers gives 0/0 and 0.0. With one of two tasks claimed the bar is
    // 1 / 2 = 0.5 while the amount stays 0/2.
    const std::vector<Case> cases{
        {"every tier claimed", Info("plain", 1, 0, 100, 200, 0, TwoTiers(true, true)), "2/2", 0.0f, "Claimed", "0", "off"},
        {"no tiers", Info("plain", 2, 0, 100, 200), "0/0", 0.0f, "Unclaimed", "0", "off"},
        {"half the first tier", Info("plain", 3, 0, 100, 200, 0,
                                     {Tier("t1", {Task("x", 1, true, 1), Task("y", 0, false, 1)}), Tier("t2")}),
         "0/2", 0.5f, "Unclaimed", "0", "off"},
        {"two tasks and the ranking to claim", rewarded, "0/2", 0.0f, "Unclaimed", "3", "on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The thumbnail is built without a list, so nothing selects its event and the selected
        // state stays false in each case.
        auto thumbnail = On(std::make_shared<EventThumbnailViewModel>(context, Load(c.info), selected));
        EXPECT_EQ(thumbnail->Amount()->Value(), c.amount);
        EXPECT_FLOAT_EQ(thumbnail->Progress()->Value(), c.progress);
        EXPECT_EQ(thumbnail->ClaimedSwitchState()->Value(), c.claimed);
        EXPECT_EQ(thumbnail->Notification()->Value(), c.notification);
        EXPECT_EQ(thumbnail->NotificationSwitchState()->Value(), c.notificationState);
        EXPECT_EQ(thumbnail->SelectedSwitchState()->Value(), "false");
    }
}

// Thumbnails are compared by identity here: equal vectors mean the very same objects, so a rebuild
// shows even when the events are the same.
TEST_F(EventsHubTest, TheHubsListIsRebuiltOnlyWhenItsEventsChange) {
    Load(Info("ranked", 1, 0, 100, 200, 1));
    Load(Info("plain", 2, 0, 100, 200, 2));
    auto hub = OpenHub();
    const auto& list = hub->EventsListViewModel();
    const auto before = list->Events()->Value();
    ASSERT_EQ(before.size(), 2u);
    Updated();
    EXPECT_EQ(list->Events()->Value(), before);

    // One gone, one new, the count unchanged: the new one is shown and the selection moves off the gone one.
    google::protobuf::RepeatedPtrField<::EventInfo> update;
    events->GetEvent("ranked_1")->SetState(Systems::EventModel::StateType::None);
    *update.Add() = Info("plain", 3, 0, 100, 200, 3);
    // The update names plain_3 alone, yet plain_2 stays: an event missing from an update is not
    // dropped for that. ranked_1 goes because its state was set to None.
    events->Update(update);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"plain_2", "plain_3"}));
    EXPECT_EQ(list->Selected()->Value()->Id(), "plain_2");
    // The old list was ranked_1, plain_2, so before.back() is the old thumbnail of plain_2. The
    // new front shows the same event through a new object, which proves the rebuild.
    EXPECT_NE(list->Events()->Value().front(), before.back());

    // No unlocked event left: the hub goes back once, however many updates say so.
    for (const char* id : {"plain_2", "plain_3"}) events->GetEvent(id)->SetState(Systems::EventModel::StateType::None);
    Updated();
    Updated();
    Frame(5);
    EXPECT_TRUE(Windows<Views::EventsHubView>().empty());
    // The window under the hub is still there, so the second update did not go back a second time.
    EXPECT_EQ(Windows<BareWindow>().size(), 1u);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"plain_2", "plain_3"})) << "no rebuild without an unlocked event";
}

// The event has 2 seconds to run and 4 until its claim time is over. Running out locally only
// brings the shown time to zero; the state changes when the reply arrives.
TEST_F(EventsHubTest, AThumbnailShowsZeroUntilTheRefreshedEventsArriveAndAnOutdatedEventLeavesTheList) {
    auto event = Load(Info("plain", 1, 0, 2, 4, 0, TwoTiers()));
    Load(Info("ranked", 2, 0, 100, 200, 1));
    auto list = List();
    auto thumbnail = On(list->Events()->Value().front());
    ASSERT_EQ(thumbnail->Model(), event);
    EXPECT_EQ(thumbnail->TimeRemaining()->Value(), ZEV::Timer::Timer::TimeToText(2.0f));

    // Counted before time moves, so that the check below sees only the request caused by the event
    // running out.
    const std::size_t asked = client->SentOf<::GetEventsRequest>().size();
    // Thirty steps of 0.1 make about 3 seconds, past the 2 the event had left.
    for (int i = 0; i < 30; ++i) Engine::Application::Step(0.1f);
    SecondPassed();
    SecondPassed();
    EXPECT_EQ(thumbnail->TimeRemaining()->Value(), ZEV::Timer::Timer::TimeToText(0.0f));
    EXPECT_EQ(thumbnail->LockedSwitchState()->Value(), "Open");
    ASSERT_EQ(client->SentOf<::GetEventsRequest>().size(), asked + 1) << "the system asks once for the events";

    ::GetEventsReply reply;
    *reply.add_events() = Info("plain", 1, 0, 0, 2, 0, TwoTiers());
    // The reply carries 0 seconds to run and 2 to claim, which turns the event into an ended one.
    // ranked_2 is not in the reply and still stays in the list.
    Answer<::GetEventsRequest>(reply);
    ASSERT_TRUE(event->HasEnded());
    SecondPassed();
    EXPECT_EQ(thumbnail->TimeRemaining()->Value(), "[event_ended]");
    EXPECT_EQ(thumbnail->LockedSwitchState()->Value(), "Ended");
    EXPECT_EQ(list->Events()->Value().size(), 2u);

    // The claim time runs out: the event turns invalid and the list drops it.
    for (int i = 0; i < 30; ++i) Engine::Application::Step(0.1f);
    SecondPassed();
    EXPECT_FALSE(event->IsValid());
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"ranked_2"}));
}

// Details are created before an event is selected, so the first two checks pin the values shown
// for an empty selection.
TEST_F(EventsHubTest, DetailsAskForTheLeaderboardByTheEventsState) {
    auto details = Details();
    EXPECT_EQ(details->LeaderboardStatus()->Value(), "disabled");
    EXPECT_EQ(details->RewardStatus()->Value(), "unreached");

    // Without ranking content: the player's own line, and nothing asked.
    selected->Setup(Load(Info("plain", 1, 0, 100, 200, 0, TwoTiers())));
    EXPECT_EQ(details->Title()->Value(), "Plain");
    EXPECT_EQ(details->LeaderboardStatus()->Value(), "disabled");
    ASSERT_TRUE(details->Leaderboard()->Value());
    ASSERT_EQ(details->Leaderboard()->Value()->ViewModels()->Value().size(), 1u);
    EXPECT_EQ(details->Leaderboard()->Value()->ViewModels()->Value()[0]->PlaceState()->Value(), "player");
    // Gives a request the chance to go out before the count is checked; without the frame, zero
    // would prove little.
    Frame();
    EXPECT_EQ(RankingRequests(), 0u);

    // One ranked event per row, with the reward status it must give and the most leaderboard lines
    // it may show.
    struct Case {
        const char* name;
        ::EventInfo info;
        std::int32_t size;
        const char* rewardStatus;
    };
    auto endedNoRewards = Info("ranked", 4, 0, 0, 100, 0, TwoTiers(true, true));
    const std::vector<Case> cases{
        {"running", Info("ranked", 2, 0, 100, 200, 0, TwoTiers()), 4, "unreached"},
        {"ended with rewards", EndedWithRewards(3, false), 3, "readyToClaim"},
        {"ended, claimed", EndedWithRewards(5, true), 4, "claimed"},
        {"ended without rewards", endedNoRewards, 4, "unreached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so asked + 1 means exactly one request for this selection,
        // whatever earlier cases sent.
        const std::size_t asked = RankingRequests();
        selected->Setup(Load(c.info));
        Frame();
        EXPECT_EQ(details->Title()->Value(), "Ranked");
        EXPECT_EQ(details->Description()->Value(), "Climb the board");
        EXPECT_EQ(details->LeaderboardStatus()->Value(), "enabled");
        EXPECT_EQ(details->RewardStatus()->Value(), c.rewardStatus);
        const auto sent = client->SentOf<::GetEventRankingRequest>();
        ASSERT_EQ(sent.size(), asked + 1);
        ::GetEventRankingReply reply;
        auto* row = reply.mutable_player_position()->add_top();
        row->set_rank(0);
        // Answered within the case, so no open request is carried into the next one.
        Answer<::GetEventRankingRequest>(reply);
        ASSERT_TRUE(details->Leaderboard()->Value());
        // The size is a ceiling and not an exact count, as the reply holds a single row.
        EXPECT_LE(details->Leaderboard()->Value()->ViewModels()->Value().size(), static_cast<std::size_t>(c.size));
    }
}

TEST_F(EventsHubTest, OnlyTheNewestLeaderboardReplyIsShown) {
    auto first = Load(Info("ranked", 1, 0, 100, 200, 0, TwoTiers()));
    auto second = Load(Info("ranked", 2, 0, 100, 200, 0, TwoTiers()));
    auto details = Details();
    selected->Setup(first);
    // Selected before a frame passes and before a reply comes, so both requests are open at the
    // same time.
    selected->Setup(second);
    Frame();
    // Holds addresses of entries in client->sent, in sending order: asked[0] belongs to the first
    // event, asked[1] to the second. They are usable only while those entries stay in place.
    std::vector<ScriptedClient::Sent*> asked;
    for (auto& frame : client->sent)
        if (frame.message->GetDescriptor() == ::GetEventRankingRequest::descriptor()) asked.push_back(&frame);
    ASSERT_EQ(asked.size(), 2u);
    auto reply = [](int rows) {
        ::GetEventRankingReply message;
        for (int rank = 0; rank < rows; ++rank) message.mutable_player_position()->add_top()->set_rank(rank);
        return message;
    };
    // The newer request is answered first; the late answer, for the event no longer selected, is dropped.
    for (auto [frame, rows] : {std::pair{asked[1], 2}, std::pair{asked[0], 1}}) {
        frame->answered = true;
        // Queued by request number, which lets the test answer the requests in reverse order.
        client->Queue(reply(rows), frame->requestNo);
        Frame();
    }
    ASSERT_TRUE(details->Leaderboard()->Value());
    // Two rows and the player's own line.
    EXPECT_EQ(details->Leaderboard()->Value()->ViewModels()->Value().size(), 3u);
}

} // namespace
} // namespace Tarsk::Testing

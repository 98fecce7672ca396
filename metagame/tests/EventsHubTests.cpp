// The events hub's list and thumbnails, the details of the selected event and its progress banner,
// each on the event system over the scripted client and one shared selection.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/timer/Timer.h"
#include "engine/scene/SceneObject.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/events/EventDetailsViewModel.h"
#include "metagame/screens/events/EventDetailsView.h"
#include "metagame/screens/events/EventProgressView.h"
#include "metagame/screens/events/EventsHubTemplates.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/events/EventsListView.h"
#include "metagame/screens/events/ProgressAndScoreView.h"
#include "metagame/screens/events/EventsHubViewModel.h"
#include "metagame/screens/events/EventProgressViewModel.h"
#include "metagame/screens/events/EventsListViewModel.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "metagame/tests/support/EventPanelsTest.h"

namespace Tarsk::Testing {
namespace {

namespace C = Content::Model;
using ViewModels::EventDetailsViewModel;
using ViewModels::EventProgressViewModel;
using ViewModels::EventsListViewModel;
using ViewModels::EventThumbnailViewModel;
using ViewModels::EventsHubViewModel;
using EventPtr = std::shared_ptr<Systems::EventModel>;

// "ranked" has a leaderboard, "plain" none; both have the tiers "t1" and "t2", each with the task "x"
// worth 5 points.
void AddHubContent(C::ContentModel& model) {
    auto tier = [](const char* id) {
        C::Events::EventTierContentModel record;
        record.id = id;
        C::Events::Tasks::RandomTaskContentModel task;
        task.id = "x";
        task.pointsReward = 5;
        record.tasks = std::vector<std::shared_ptr<const C::Events::Tasks::EventTaskContentModel>>{
            std::make_shared<const C::Events::Tasks::RandomTaskContentModel>(task)};
        return record;
    };
    if (!model.events) model.events.emplace();
    for (const char* id : {"ranked", "plain"}) {
        C::Events::EventContentModel event;
        event.id = id;
        event.nameId = std::string(id) + "_name";
        event.descriptionId = std::string(id) + "_desc";
        if (std::string(id) == "ranked") event.rankingSettings.emplace();
        event.tiers = std::vector<C::Events::EventTierContentModel>{tier("t1"), tier("t2")};
        (*model.events)[id] = event;
    }
}

std::vector<::EventInfo_EventTierInfo> TwoTiers(bool firstClaimed = false, bool secondClaimed = false) {
    return {Tier("t1", {Task("x", firstClaimed ? 1 : 0, firstClaimed, 1)}, false, firstClaimed),
            Tier("t2", {Task("x", secondClaimed ? 1 : 0, secondClaimed, 1)}, false, secondClaimed)};
}

::EventInfo EndedWithRewards(int instance, bool claimed) {
    auto info = Info("ranked", instance, 0, 0, 100, 0, TwoTiers(true, true));
    info.mutable_ranking_info()->set_has_rewards(true);
    info.mutable_ranking_info()->set_claimed(claimed);
    return info;
}

class EventsHubTest : public EventPanelsTest {
protected:
    void SetUp() override {
        EventPanelsTest::SetUp();
        RegisterWindow<Views::EventsHubView>(Views::EventsHubAddress(), [] { return Views::BuildEventsHubTemplate(); });
        RegisterWindow<Code::Metagame::States::EventRanks::EventRankingScreenView>("ui/event-ranks");
        StartPanels(&AddHubContent);
        // The event ranking screen's lines ask it for their rewards.
        context->Add<Code::Metagame::Events::EventsLeaderboardSystem>(
            std::make_shared<Code::Metagame::Events::EventsLeaderboardSystem>(events));
        // The player's avatar on the leaderboards, without art in the headless build.
        if (!Engine::Assets::IsRegistered("hunter"))
            Engine::Assets::RegisterAsset(
                "hunter", Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8), Engine::Rect(0, 0, 8, 8)));
        lockit->texts = {{EventThumbnailViewModel::AvailableInKey, "opens in {0}"},
                         {"ranked_name", "Ranked"},
                         {"ranked_desc", "Climb the board"},
                         {"plain_name", "Plain"}};
    }
    void TearDown() override {
        for (const auto& model : live) model->Off();
        EventPanelsTest::TearDown();
    }

    template <class T> std::shared_ptr<T> On(std::shared_ptr<T> model) {
        model->On();
        live.push_back(model);
        return model;
    }
    std::shared_ptr<EventsListViewModel> List() { return On(std::make_shared<EventsListViewModel>(context)); }
    std::shared_ptr<EventDetailsViewModel> Details() {
        return On(std::make_shared<EventDetailsViewModel>(context, selected));
    }
    std::shared_ptr<EventProgressViewModel> Progress() {
        return On(std::make_shared<EventProgressViewModel>(context, selected));
    }
    static std::vector<std::string> Ids(const EventsListViewModel& list) {
        std::vector<std::string> ids;
        for (const auto& thumbnail : list.Events()->Value()) ids.push_back(thumbnail->Model()->Id());
        return ids;
    }
    std::size_t RankingRequests() const { return client->SentOf<::GetEventRankingRequest>().size(); }
    void Updated() { context->Signals().Get<Systems::EventsUpdated>()->Dispatch(); }
    // The hub opened on the default layer over a bare window.
    std::shared_ptr<EventsHubViewModel> OpenHub() {
        Add<BareWindow>(Model("under"));
        auto hub = std::make_shared<EventsHubViewModel>(context);
        EXPECT_TRUE(Add<Views::EventsHubView>(hub));
        return hub;
    }
    static std::string StateOf(const Engine::Ref<Views::StateSwitch::TarskStateSwitch>& stateSwitch) {
        return stateSwitch->CurrentState().value_or("<none>");
    }

    std::shared_ptr<ZEV::MVVM::ModifiableValue<EventPtr>> selected = std::make_shared<ZEV::MVVM::ModifiableValue<EventPtr>>();
    std::vector<std::shared_ptr<ZEV::MVVM::ViewModel>> live;
};

TEST_F(EventsHubTest, TheListOrdersByPriorityAndSelectsTheTopUnlockedEvent) {
    Load(Info("ranked", 1, 0, 100, 200, 2));
    Load(Info("plain", 2, 0, 100, 200, 1));
    auto locked = Load(Info("ranked", 3, 50, 0, 200, 0));
    auto list = List();
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"plain_2", "ranked_1", "ranked_3"}));
    ASSERT_TRUE(list->Selected()->Value());
    EXPECT_EQ(list->Selected()->Value()->Id(), "plain_2");

    const auto thumbnails = list->Events()->Value();
    for (const auto& thumbnail : thumbnails) On(thumbnail);
    const auto& lockedThumbnail = thumbnails[2];
    EXPECT_EQ(lockedThumbnail->LockedSwitchState()->Value(), "Locked");
    EXPECT_EQ(lockedThumbnail->TimeAvailable()->Value(),
              "opens in " + ZEV::Timer::Timer::TimeToText(static_cast<float>(locked->LockTimeRemaining())));
    EXPECT_EQ(thumbnails[0]->LockedSwitchState()->Value(), "Open");
    EXPECT_EQ(thumbnails[0]->Name()->Value(), "Plain");

    lockedThumbnail->Clicked()->Fire(locked);
    EXPECT_EQ(list->Selected()->Value()->Id(), "plain_2");
    thumbnails[1]->Clicked()->Fire(EventPtr());
    EXPECT_EQ(list->Selected()->Value()->Id(), "ranked_1");
    std::vector<std::string> states;
    for (const auto& thumbnail : thumbnails) states.push_back(thumbnail->SelectedSwitchState()->Value());
    EXPECT_EQ(states, (std::vector<std::string>{"false", "true", "false"}));

    // An ended event whose reward waits comes before every active one.
    Load(Info("plain", 4, 0, 0, 100, 9, {Tier("t1")}));
    EXPECT_EQ(Ids(*list).front(), "plain_4");
    EXPECT_EQ(list->Events()->Value().front()->TimeRemaining()->Value(), "[event_ended]");
    EXPECT_EQ(list->Selected()->Value()->Id(), "ranked_1");
}

TEST_F(EventsHubTest, TheAvailableInTextReplacesOnlyItsPlaceholder) {
    lockit->texts[EventThumbnailViewModel::AvailableInKey] = "{1} {opens} in {0}, {0}";
    auto locked = Load(Info("ranked", 3, 50, 0, 200, 0));
    auto list = List();
    const auto thumbnails = list->Events()->Value();
    ASSERT_EQ(thumbnails.size(), 1u);
    On(thumbnails[0]);
    const std::string time = ZEV::Timer::Timer::TimeToText(static_cast<float>(locked->LockTimeRemaining()));
    EXPECT_EQ(thumbnails[0]->TimeAvailable()->Value(), "{1} {opens} in " + time + ", " + time);
}

TEST_F(EventsHubTest, ThumbnailsShowTiersProgressAndClaimableItems) {
    struct Case {
        const char* name;
        ::EventInfo info;
        const char* amount;
        float progress;
        const char* claimed;
        const char* notification;
        const char* notificationState;
    };
    auto rewarded = Info("ranked", 4, 0, 100, 200, 0,
                         {Tier("t1", {Task("x", 1, false, 1), Task("y", 1, false, 1)}), Tier("t2")});
    rewarded.mutable_ranking_info()->set_has_rewards(true);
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
        auto thumbnail = On(std::make_shared<EventThumbnailViewModel>(context, Load(c.info), selected));
        EXPECT_EQ(thumbnail->Amount()->Value(), c.amount);
        EXPECT_FLOAT_EQ(thumbnail->Progress()->Value(), c.progress);
        EXPECT_EQ(thumbnail->ClaimedSwitchState()->Value(), c.claimed);
        EXPECT_EQ(thumbnail->Notification()->Value(), c.notification);
        EXPECT_EQ(thumbnail->NotificationSwitchState()->Value(), c.notificationState);
        EXPECT_EQ(thumbnail->SelectedSwitchState()->Value(), "false");
    }
}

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
    events->Update(update);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"plain_2", "plain_3"}));
    EXPECT_EQ(list->Selected()->Value()->Id(), "plain_2");
    EXPECT_NE(list->Events()->Value().front(), before.back());

    // No unlocked event left: the hub goes back once, however many updates say so.
    for (const char* id : {"plain_2", "plain_3"}) events->GetEvent(id)->SetState(Systems::EventModel::StateType::None);
    Updated();
    Updated();
    Frame(5);
    EXPECT_TRUE(Windows<Views::EventsHubView>().empty());
    EXPECT_EQ(Windows<BareWindow>().size(), 1u);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"plain_2", "plain_3"})) << "no rebuild without an unlocked event";
}

TEST_F(EventsHubTest, AThumbnailShowsZeroUntilTheRefreshedEventsArriveAndAnOutdatedEventLeavesTheList) {
    auto event = Load(Info("plain", 1, 0, 2, 4, 0, TwoTiers()));
    Load(Info("ranked", 2, 0, 100, 200, 1));
    auto list = List();
    auto thumbnail = On(list->Events()->Value().front());
    ASSERT_EQ(thumbnail->Model(), event);
    EXPECT_EQ(thumbnail->TimeRemaining()->Value(), ZEV::Timer::Timer::TimeToText(2.0f));

    const std::size_t asked = client->SentOf<::GetEventsRequest>().size();
    for (int i = 0; i < 30; ++i) Engine::Application::Step(0.1f);
    SecondPassed();
    SecondPassed();
    EXPECT_EQ(thumbnail->TimeRemaining()->Value(), ZEV::Timer::Timer::TimeToText(0.0f));
    EXPECT_EQ(thumbnail->LockedSwitchState()->Value(), "Open");
    ASSERT_EQ(client->SentOf<::GetEventsRequest>().size(), asked + 1) << "the system asks once for the events";

    ::GetEventsReply reply;
    *reply.add_events() = Info("plain", 1, 0, 0, 2, 0, TwoTiers());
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
    Frame();
    EXPECT_EQ(RankingRequests(), 0u);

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
        Answer<::GetEventRankingRequest>(reply);
        ASSERT_TRUE(details->Leaderboard()->Value());
        EXPECT_LE(details->Leaderboard()->Value()->ViewModels()->Value().size(), static_cast<std::size_t>(c.size));
    }
}

TEST_F(EventsHubTest, OnlyTheNewestLeaderboardReplyIsShown) {
    auto first = Load(Info("ranked", 1, 0, 100, 200, 0, TwoTiers()));
    auto second = Load(Info("ranked", 2, 0, 100, 200, 0, TwoTiers()));
    auto details = Details();
    selected->Setup(first);
    selected->Setup(second);
    Frame();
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
        client->Queue(reply(rows), frame->requestNo);
        Frame();
    }
    ASSERT_TRUE(details->Leaderboard()->Value());
    // Two rows and the player's own line.
    EXPECT_EQ(details->Leaderboard()->Value()->ViewModels()->Value().size(), 3u);
}

TEST_F(EventsHubTest, ProgressCountsEachTiersMarkerOnce) {
    auto event = Load(Info("ranked", 1, 0, 100, 200, 0, TwoTiers(true)));
    selected->Setup(event);
    auto progress = Progress();
    int dispatched = 0;
    context->Signals().Get<Systems::EventTierAnchorUpdated>()->AddListener([&] { ++dispatched; });
    ASSERT_TRUE(progress->EventTiersModel()->Value());
    EXPECT_EQ(progress->PlayerScore()->Value(), "5");
    EXPECT_EQ(progress->PlayerScoreState()->Value(), "false");
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 1.0f);

    auto marker = [] { return Engine::SceneObject::Create("Marker")->transform(); };
    auto firstMarker = marker();
    progress->SetTierAnchor(event->Id(), "t1", firstMarker);
    auto replacement = marker();
    progress->SetTierAnchor(event->Id(), "t1", replacement);
    EXPECT_EQ(dispatched, 0);
    EXPECT_EQ(progress->TiersAmount(), 1);
    Frame();
    EXPECT_FALSE(firstMarker);
    EXPECT_EQ(progress->GetTierAnchor(event->Id(), "t1"), replacement);
    progress->SetTierAnchor(event->Id(), "t2", marker());
    EXPECT_EQ(dispatched, 1);
    progress->SetTierAnchor(event->Id(), "t2", marker());
    EXPECT_EQ(dispatched, 1);

    Engine::Object::DestroyImmediate(replacement->sceneObject());
    EXPECT_FALSE(progress->GetTierAnchor(event->Id(), "t1"));
    EXPECT_FALSE(progress->GetTierAnchor(event->Id(), ""));
    EXPECT_FALSE(progress->GetTierAnchor("other", "t1"));

    // The first tier claimed keeps the bar full while the next advances; the score follows claims.
    Load(Info("ranked", 1, 0, 100, 200, 0, TwoTiers(true, true)));
    context->Signals().Get<Systems::EventTaskClaimed>()->Dispatch(event->Id(), "t2", "x");
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 1.0f);
    EXPECT_EQ(progress->PlayerScore()->Value(), "10");

    selected->Setup(Load(EndedWithRewards(2, false)));
    EXPECT_EQ(progress->PlayerScoreState()->Value(), "true");
    EXPECT_EQ(progress->TiersAmount(), 0);
}

TEST_F(EventsHubTest, TheHubClosesItselfOnlyWhileItIsTheTopWindow) {
    using Ranks = Code::Metagame::States::EventRanks::EventRankingScreenView;
    auto event = Load(Info("plain", 1, 0, 100, 200, 0, TwoTiers()));
    auto hub = OpenHub();
    ASSERT_TRUE(hub->Selected()->Value());
    const auto& fullRank = hub->EventDetailsViewModel()->FullRankCommand();
    ASSERT_TRUE(fullRank->CanFire());
    Engine::Task<> ranking = fullRank->Fire(ZEV::Base::Boxed());
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Windows<Ranks>().size() == 1; }));
    EXPECT_FALSE(ranking.IsCompleted()) << "the command waits for the ranking screen to close";
    EXPECT_FALSE(fullRank->CanFire());

    // The last unlocked event ends while the ranking screen covers the hub: nothing closes yet.
    event->SetState(Systems::EventModel::StateType::None);
    Updated();
    Frame(3);
    EXPECT_EQ(Windows<Views::EventsHubView>().size(), 1u);
    EXPECT_FALSE(ranking.IsCompleted());

    // Closing the ranking screen resumes the hub, which goes back once; the window under it stays.
    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return ranking.IsCompleted(); }));
    Frame(5);
    EXPECT_TRUE(ranking.IsCompletedSuccessfully());
    EXPECT_TRUE(Windows<Ranks>().empty());
    EXPECT_TRUE(Windows<Views::EventsHubView>().empty());
    EXPECT_EQ(Windows<BareWindow>().size(), 1u);
}

TEST_F(EventsHubTest, AnOverlayAboveTheHubStaysUntilItClosesThenTheHubGoesBack) {
    auto event = Load(Info("plain", 1, 0, 100, 200, 0, TwoTiers()));
    OpenHub();
    // An overlay (a reward shown over the hub) leaves the hub shown and listening.
    auto overlaying = windows->OverlayWindow<BareWindow>(Model("reward"));
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return overlaying.IsCompleted(); }));
    ASSERT_EQ(Windows<BareWindow>().size(), 2u);

    event->SetState(Systems::EventModel::StateType::None);
    Updated();
    Frame(5);
    EXPECT_EQ(Windows<BareWindow>().size(), 2u) << "the overlay is not closed in the hub's place";
    EXPECT_EQ(Windows<Views::EventsHubView>().size(), 1u);

    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    Frame(10);
    EXPECT_TRUE(Windows<Views::EventsHubView>().empty());
    EXPECT_EQ(Windows<BareWindow>().size(), 1u);
}

TEST_F(EventsHubTest, ResumingTheHubRefreshesTheSelectedEvent) {
    auto event = Load(Info("plain", 1, 0, 100, 200, 0, TwoTiers()));
    Load(Info("ranked", 2, 0, 100, 200, 1, TwoTiers()));
    auto hub = OpenHub();
    const std::size_t asked = client->SentOf<::GetEventsRequest>().size();
    EXPECT_GE(asked, 1u) << "the hub asks for the events when it opens";
    std::vector<std::string> changed;
    context->Signals().Get<Systems::EventChanged>()->AddListener([&](const std::string& id) { changed.push_back(id); });
    Add<BareWindow>(Model("over"));

    // What the event system changed while the hub was covered shows once the hub is back on top.
    const auto rewardBefore = hub->EventDetailsViewModel()->Reward()->Value();
    ASSERT_TRUE(rewardBefore);
    event->SetState(Systems::EventModel::StateType::Ended);
    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    Frame(5);
    EXPECT_EQ(changed, (std::vector<std::string>{event->Id()}));
    EXPECT_EQ(Windows<Views::EventsHubView>().size(), 1u);
    const auto& thumbnails = hub->EventsListViewModel()->Events()->Value();
    const auto shown = std::find_if(thumbnails.begin(), thumbnails.end(),
                                    [&](const auto& thumbnail) { return thumbnail->Model() == event; });
    ASSERT_NE(shown, thumbnails.end());
    EXPECT_EQ((*shown)->LockedSwitchState()->Value(), "Ended");
    EXPECT_NE(hub->EventDetailsViewModel()->Reward()->Value(), rewardBefore) << "the details were built again";
}

TEST_F(EventsHubTest, TheHubsTemplateShowsWhatItsViewModelsHold) {
    auto ranked = Load(Info("ranked", 1, 0, 100, 200, 2, TwoTiers(true)));
    Load(Info("plain", 2, 0, 100, 200, 1, TwoTiers()));
    auto hub = OpenHub();
    Frame(2);
    auto found = Windows<Views::EventsHubView>();
    ASSERT_EQ(found.size(), 1u);
    const auto view = found.front();
    ASSERT_TRUE(view->eventsListView && view->eventProgressView && view->eventTasksView && view->eventDetailsView);

    const auto& thumbnails = *view->eventsListView->Thumbnails();
    auto active = [&] {
        std::vector<Engine::Ref<Views::EventThumbnailView>> shown;
        for (const auto& thumbnail : thumbnails)
            if (thumbnail->sceneObject()->activeInHierarchy()) shown.push_back(thumbnail);
        return shown;
    };
    ASSERT_EQ(active().size(), 2u);
    EXPECT_EQ(active()[0]->nameText->text(), "Plain");
    EXPECT_EQ(StateOf(active()[0]->selectedStateSwitch), "true");
    EXPECT_EQ(StateOf(active()[1]->selectedStateSwitch), "false");
    EXPECT_EQ(StateOf(active()[1]->lockedStateSwitch), "Open");
    EXPECT_EQ(active()[1]->amountText->text(), "1/2");
    EXPECT_EQ(view->eventDetailsView->title->text(), "Plain");
    EXPECT_EQ(StateOf(view->eventDetailsView->leaderboardStatus), "disabled");
    EXPECT_EQ(view->eventProgressView->playerScoreAmount->text(), "0");

    // A tap on the second thumbnail selects its event everywhere.
    active()[1]->button->Press();
    Frame(2);
    EXPECT_EQ(hub->Selected()->Value(), ranked);
    EXPECT_EQ(StateOf(active()[0]->selectedStateSwitch), "false");
    EXPECT_EQ(StateOf(active()[1]->selectedStateSwitch), "true");
    EXPECT_EQ(view->eventDetailsView->title->text(), "Ranked");
    EXPECT_EQ(view->eventDetailsView->description->text(), "Climb the board");
    EXPECT_EQ(StateOf(view->eventDetailsView->leaderboardStatus), "enabled");
    EXPECT_EQ(StateOf(view->eventDetailsView->rewardStatus), "unreached");
    EXPECT_EQ(view->eventProgressView->playerScoreAmount->text(), "5");
    EXPECT_EQ(StateOf(view->eventProgressView->playerScoreState), "false");
    ASSERT_TRUE(view->eventProgressView->eventTiersView);

    // The tier cards placed their markers with the banner's view model: the bar may be laid out.
    for (const char* tier : {"t1", "t2"}) EXPECT_TRUE(hub->EventProgressViewModel()->GetTierAnchor(ranked->Id(), tier)) << tier;
    EXPECT_EQ(hub->EventProgressViewModel()->TiersAmount(), 2);
}

TEST_F(EventsHubTest, TheProgressAndScoreBlockStaysUnderItsSiblings) {
    auto parent = Engine::SceneObject::CreateUI("Banner", canvas->transform());
    Engine::SceneObject::CreateUI("Strip", parent->transform());
    auto block = Engine::SceneObject::CreateUI("ProgressAndScore", parent->transform());
    block->AddComponent<Code::Metagame::States::Events::ProgressAndScoreView>();
    Engine::SceneObject::CreateUI("Card", parent->transform());
    Frame();
    EXPECT_EQ(block->transform()->GetSiblingIndex(), 0);
    block->transform()->SetAsLastSibling();
    Frame();
    EXPECT_EQ(block->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(parent->transform()->GetChild(1)->sceneObject()->name(), "Strip");
}

} // namespace
} // namespace Tarsk::Testing

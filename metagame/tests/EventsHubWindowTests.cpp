// The events hub as a window (progress markers, closing and resuming, its template, its layout) on
// the event panels' kit.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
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
#include "metagame/tests/support/EventsHubTest.h"

namespace Tarsk::Testing {
namespace {

namespace C = Content::Model;

// Checks the hub where it meets the window stack and the scene: markers placed for tiers, windows
// opened over it, and the template bound to its view models. Most state changes are set on the
// event model directly and then announced or left silent, so that a test can tell what the hub
// does on an update from what it does on being resumed. Opening and closing windows takes frames,
// hence the stepping before windows are counted. A bare window lies under the hub, and its
// survival shows that the hub went back only once.
TEST_F(EventsHubTest, ProgressCountsEachTiersMarkerOnce) {
    auto event = Load(Info("ranked", 1, 0, 100, 200, 0, TwoTiers(true)));
    selected->Setup(event);
    auto progress = Progress();
    int dispatched = 0;
    // Counts how often the signal that the tier markers are in place goes out.
    context->Signals().Get<Systems::EventTierAnchorUpdated>()->AddListener([&] { ++dispatched; });
    ASSERT_TRUE(progress->EventTiersModel()->Value());
    // The first tier is claimed and the second is not, and the claimed one is worth 5 points.
    EXPECT_EQ(progress->PlayerScore()->Value(), "5");
    EXPECT_EQ(progress->PlayerScoreState()->Value(), "false");
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 1.0f);

    auto marker = [] { return Engine::SceneObject::Create("Marker")->transform(); };
    auto firstMarker = marker();
    progress->SetTierAnchor(event->Id(), "t1", firstMarker);
    auto replacement = marker();
    progress->SetTierAnchor(event->Id(), "t1", replacement);
    // Two markers were set, but both for t1: the second replaces the first, so one tier of two has
    // a marker and the signal must wait.
    EXPECT_EQ(dispatched, 0);
    EXPECT_EQ(progress->TiersAmount(), 1);
    // The replaced marker is gone only after a frame; the reference to it then tests false.
    Frame();
    EXPECT_FALSE(firstMarker);
    EXPECT_EQ(progress->GetTierAnchor(event->Id(), "t1"), replacement);
    progress->SetTierAnchor(event->Id(), "t2", marker());
    // With t2 both tiers have a marker, which sends the signal once. Replacing the marker of t2
    // afterwards keeps the set complete and sends nothing more.
    EXPECT_EQ(dispatched, 1);
    progress->SetTierAnchor(event->Id(), "t2", marker());
    EXPECT_EQ(dispatched, 1);

    // A destroyed marker must not be handed out: the lookup gives an empty reference, as it does
    // for an empty tier id and for an unknown event.
    Engine::Object::DestroyImmediate(replacement->sceneObject());
    EXPECT_FALSE(progress->GetTierAnchor(event->Id(), "t1"));
    EXPECT_FALSE(progress->GetTierAnchor(event->Id(), ""));
    EXPECT_FALSE(progress->GetTierAnchor("other", "t1"));

    // The first tier claimed keeps the bar full while the next advances; the score follows claims.
    Load(Info("ranked", 1, 0, 100, 200, 0, TwoTiers(true, true)));
    // The claim signal follows the loaded data, in which t2 is claimed as well: 5 points become
    // 10.
    context->Signals().Get<Systems::EventTaskClaimed>()->Dispatch(event->Id(), "t2", "x");
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 1.0f);
    EXPECT_EQ(progress->PlayerScore()->Value(), "10");

    selected->Setup(Load(EndedWithRewards(2, false)));
    EXPECT_EQ(progress->PlayerScoreState()->Value(), "true");
    // Markers belong to the selected event, so choosing another one starts again from zero.
    EXPECT_EQ(progress->TiersAmount(), 0);
}

// The hub must not go back while another window covers it, since going back then would close the
// wrong window.
TEST_F(EventsHubTest, TheHubClosesItselfOnlyWhileItIsTheTopWindow) {
    using Ranks = Code::Metagame::States::EventRanks::EventRankingScreenView;
    auto event = Load(Info("plain", 1, 0, 100, 200, 0, TwoTiers()));
    auto hub = OpenHub();
    ASSERT_TRUE(hub->Selected()->Value());
    const auto& fullRank = hub->EventDetailsViewModel()->FullRankCommand();
    ASSERT_TRUE(fullRank->CanFire());
    // The task is kept because it stays open as long as the ranking screen does, so it tells when
    // that screen has closed.
    Engine::Task<> ranking = fullRank->Fire(ZEV::Base::Boxed());
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Windows<Ranks>().size() == 1; }));
    EXPECT_FALSE(ranking.IsCompleted()) << "the command waits for the ranking screen to close";
    // While the command runs it can't be fired again, which keeps a second ranking screen from
    // opening.
    EXPECT_FALSE(fullRank->CanFire());

    // The last unlocked event ends while the ranking screen covers the hub: nothing closes yet.
    event->SetState(Systems::EventModel::StateType::None);
    Updated();
    // Leaves the hub several frames in which it could close, so that its staying means something.
    Frame(3);
    EXPECT_EQ(Windows<Views::EventsHubView>().size(), 1u);
    EXPECT_FALSE(ranking.IsCompleted());

    // Closing the ranking screen resumes the hub, which goes back once; the window under it stays.
    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return ranking.IsCompleted(); }));
    // The ranking screen is closed by now; these frames are for the hub to go back by itself.
    Frame(5);
    EXPECT_TRUE(ranking.IsCompletedSuccessfully());
    EXPECT_TRUE(Windows<Ranks>().empty());
    EXPECT_TRUE(Windows<Views::EventsHubView>().empty());
    EXPECT_EQ(Windows<BareWindow>().size(), 1u);
}

// Unlike a covered hub, one under an overlay still hears updates, so it learns at once that no
// unlocked event is left and has to hold back until it is on top.
TEST_F(EventsHubTest, AnOverlayAboveTheHubStaysUntilItClosesThenTheHubGoesBack) {
    auto event = Load(Info("plain", 1, 0, 100, 200, 0, TwoTiers()));
    OpenHub();
    // An overlay (a reward shown over the hub) leaves the hub shown and listening.
    auto overlaying = windows->OverlayWindow<BareWindow>(Model("reward"));
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return overlaying.IsCompleted(); }));
    // One bare window lies under the hub and the other is the overlay.
    ASSERT_EQ(Windows<BareWindow>().size(), 2u);

    event->SetState(Systems::EventModel::StateType::None);
    Updated();
    Frame(5);
    EXPECT_EQ(Windows<BareWindow>().size(), 2u) << "the overlay is not closed in the hub's place";
    EXPECT_EQ(Windows<Views::EventsHubView>().size(), 1u);

    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    Frame(10);
    EXPECT_TRUE(Windows<Views::EventsHubView>().empty());
    // A single call closed the overlay, the hub followed by itself, and the bottom window is left.
    EXPECT_EQ(Windows<BareWindow>().size(), 1u);
}

// The plain event has sort key 0 against 1, so it is the selected one when the hub opens.
TEST_F(EventsHubTest, ResumingTheHubRefreshesTheSelectedEvent) {
    auto event = Load(Info("plain", 1, 0, 100, 200, 0, TwoTiers()));
    Load(Info("ranked", 2, 0, 100, 200, 1, TwoTiers()));
    auto hub = OpenHub();
    const std::size_t asked = client->SentOf<::GetEventsRequest>().size();
    EXPECT_GE(asked, 1u) << "the hub asks for the events when it opens";
    // The listener is added after the hub has opened, so signals from the opening are not
    // recorded.
    std::vector<std::string> changed;
    context->Signals().Get<Systems::EventChanged>()->AddListener([&](const std::string& id) { changed.push_back(id); });
    Add<BareWindow>(Model("over"));

    // What the event system changed while the hub was covered shows once the hub is back on top.
    const auto rewardBefore = hub->EventDetailsViewModel()->Reward()->Value();
    ASSERT_TRUE(rewardBefore);
    // Changed on the model with no update announced, so only the resume can bring it to the
    // screen.
    event->SetState(Systems::EventModel::StateType::Ended);
    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    Frame(5);
    // Exactly one signal, for the selected event; the ranked one is not reported.
    EXPECT_EQ(changed, (std::vector<std::string>{event->Id()}));
    EXPECT_EQ(Windows<Views::EventsHubView>().size(), 1u);
    const auto& thumbnails = hub->EventsListViewModel()->Events()->Value();
    // Looked up by its event and not by position, as an ended event may have moved in the list.
    const auto shown = std::find_if(thumbnails.begin(), thumbnails.end(),
                                    [&](const auto& thumbnail) { return thumbnail->Model() == event; });
    ASSERT_NE(shown, thumbnails.end());
    EXPECT_EQ((*shown)->LockedSwitchState()->Value(), "Ended");
    // Compares the reward objects themselves: a different one means the details were replaced and
    // not merely left standing.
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
    // The parts are dereferenced below, so a template that lacks one must stop the test here.
    ASSERT_TRUE(view->eventsListView && view->eventProgressView && view->eventTasksView && view->eventDetailsView);

    const auto& thumbnails = *view->eventsListView->Thumbnails();
    // Collects the thumbnails that are visible in the scene, skipping inactive ones. It runs anew
    // at each call, so a call after the tap reads the current views.
    auto active = [&] {
        std::vector<Engine::Ref<Views::EventThumbnailView>> shown;
        for (const auto& thumbnail : thumbnails)
            if (thumbnail->sceneObject()->activeInHierarchy()) shown.push_back(thumbnail);
        return shown;
    };
    ASSERT_EQ(active().size(), 2u);
    // Key 1 comes before key 2, so the plain event stands first and is selected, though it was
    // loaded second.
    EXPECT_EQ(active()[0]->nameText->text(), "Plain");
    EXPECT_EQ(StateOf(active()[0]->selectedStateSwitch), "true");
    EXPECT_EQ(StateOf(active()[1]->selectedStateSwitch), "false");
    EXPECT_EQ(StateOf(active()[1]->lockedStateSwitch), "Open");
    // TwoTiers(true) claims the first of two tiers.
    EXPECT_EQ(active()[1]->amountText->text(), "1/2");
    EXPECT_EQ(view->eventDetailsView->title->text(), "Plain");
    EXPECT_EQ(StateOf(view->eventDetailsView->leaderboardStatus), "disabled");
    // No tier of the plain event is claimed; after the tap the ranked event's claimed tier shows
    // as 5.
    EXPECT_EQ(view->eventProgressView->playerScoreAmount->text(), "0");

    // A tap on the second thumbnail selects its event everywhere.
    active()[1]->button->Press();
    // Lets the new selection reach the views before their texts are read.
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
    // The tier cards live in this view, and the marker checks below depend on them.
    ASSERT_TRUE(view->eventProgressView->eventTiersView);

    // The tier cards placed their markers with the banner's view model: the bar may be laid out.
    for (const char* tier : {"t1", "t2"}) EXPECT_TRUE(hub->EventProgressViewModel()->GetTierAnchor(ranked->Id(), tier)) << tier;
    EXPECT_EQ(hub->EventProgressViewModel()->TiersAmount(), 2);
}

// The block has to be the first child of its parent, which draws it beneath its siblings in a UI
// canvas.
TEST_F(EventsHubTest, TheProgressAndScoreBlockStaysUnderItsSiblings) {
    auto parent = Engine::SceneObject::CreateUI("Banner", canvas->transform());
    Engine::SceneObject::CreateUI("Strip", parent->transform());
    // Created between Strip and Card, so it starts at index 1 and a result of 0 can't come from
    // creation order.
    auto block = Engine::SceneObject::CreateUI("ProgressAndScore", parent->transform());
    block->AddComponent<Code::Metagame::States::Events::ProgressAndScoreView>();
    Engine::SceneObject::CreateUI("Card", parent->transform());
    Frame();
    EXPECT_EQ(block->transform()->GetSiblingIndex(), 0);
    // Moving it away after the first frame shows that the place is restored later too, not just
    // set once at the start.
    block->transform()->SetAsLastSibling();
    Frame();
    EXPECT_EQ(block->transform()->GetSiblingIndex(), 0);
    // Strip follows directly, so the siblings keep their order behind the block.
    EXPECT_EQ(parent->transform()->GetChild(1)->sceneObject()->name(), "Strip");
}

} // namespace
} // namespace Tarsk::Testing

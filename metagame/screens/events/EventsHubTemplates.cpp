/*
 * Builds the hub window as a tree of scene objects and stores every part in the field of the view
 * that uses it. The list, the banner and the details are assembled here by their own helpers,
 * while the tier strip, tasks, leaderboard and reward come from other builders through Panel. The
 * window is inactive during assembly and switched on last. Registration hands over the builder
 * under the same address that EventsHubAddress returns.
 */
#include "metagame/screens/events/EventsHubTemplates.h"

#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "metagame/screens/ScreenTemplateParts.h"
#include "metagame/screens/events/EventDetailsView.h"
#include "metagame/screens/events/EventProgressView.h"
#include "metagame/screens/events/EventTasksView.h"
#include "metagame/screens/events/EventTemplates.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/events/EventsListView.h"
#include "metagame/screens/events/ProgressAndScoreView.h"

namespace Tarsk::Views {

using namespace Templates;
namespace Events = Code::Metagame::States::Events;

namespace {

// State names shared by the thumbnail's Selected switch and the banner's PlayerScoreState switch.
const std::vector<std::string> trueFalse{"true", "false"};

// A panel from its own template, placed under the parent; its view.
template <class TView>
Engine::Ref<TView> Panel(Engine::Ref<Engine::SceneObject> (*build)(), const Engine::Ref<Engine::Transform>& parent) {
    auto object = build();
    object->transform()->SetParent(parent, false);
    // The view is looked up on the object the builder returned, so that builder has to put its
    // TView there.
    return object->template GetComponent<TView>();
}

// Makes the list with a single thumbnail that serves as the pattern for the others. The view's
// eventInstances stay empty, so the list starts with no thumbnails already in place.
Engine::Ref<EventsListView> List(const Engine::Ref<Engine::Transform>& parent) {
    auto view = Child("List", parent)->AddComponent<EventsListView>();
    auto thumbnails = Child("Thumbnails", view->transform());
    thumbnails->AddComponent<Engine::VerticalLayoutGroup>();
    auto object = Child("Thumbnail", thumbnails->transform());
    // Kept inactive, and not switched on again here as the window is, because this object is the
    // template and not an entry of the list.
    object->SetActive(false);
    auto thumbnail = object->AddComponent<EventThumbnailView>();
    const auto at = object->transform();
    thumbnail->button = GameButton("Button", at);
    thumbnail->icon = Picture("Icon", at);
    thumbnail->nameText = Text("Name", at);
    thumbnail->timeRemainingText = Text("TimeRemaining", at);
    thumbnail->amountText = Text("Amount", at);
    thumbnail->timeAvailabileText = Text("TimeAvailable", at);
    thumbnail->notificationText = Text("Notification", at);
    thumbnail->progressBar = Bar("Progress", at);
    thumbnail->selectedStateSwitch = Switch("Selected", trueFalse, at);
    // One switch holds three states, so ended, open and locked exclude each other.
    thumbnail->lockedStateSwitch = Switch("Locked", {"Ended", "Open", "Locked"}, at);
    thumbnail->claimedStateSwitch = Switch("Claimed", {"Claimed", "Unclaimed"}, at);
    thumbnail->notificationStateSwitch = Switch("NotificationState", {"on", "off"}, at);
    view->thumbnailTemplate = thumbnail;
    return view;
}

Engine::Ref<EventProgressView> Progress(const Engine::Ref<Engine::Transform>& parent) {
    auto view = Child("Progress", parent)->AddComponent<EventProgressView>();
    const auto at = view->transform();
    view->bannerImage = Picture("Banner", at);
    view->bannerMaskImage = Picture("BannerMask", at);
    // The score and the bar stay under the tier strip.
    auto score = Child("ProgressAndScore", at);
    // The block is created after Banner and BannerMask, but this component's Update moves it to
    // child index 0, so it does not keep the place it is given here.
    score->AddComponent<Events::ProgressAndScoreView>();
    // The score parts are children of the block, not of the banner, so they move with it when it
    // changes its place.
    view->playerScoreAmount = Text("PlayerScore", score->transform());
    view->playerScoreState = Switch("PlayerScoreState", trueFalse, score->transform());
    view->anchorProgressBar = Bar("AnchorProgress", score->transform());
    // The strip goes directly under the banner, as a sibling of the score block; inside the block
    // it would not be ordered against it.
    view->eventTiersView = Panel<Events::EventTiersView>(&BuildEventTiersTemplate, at);
    return view;
}

// Title, description and switches are made in place; the short leaderboard and the reward are
// whole panels with their own views.
Engine::Ref<EventDetailsView> Details(const Engine::Ref<Engine::Transform>& parent) {
    auto view = Child("Details", parent)->AddComponent<EventDetailsView>();
    const auto at = view->transform();
    view->title = Text("Title", at);
    view->description = Text("Description", at);
    view->fullRankButton = GameButton("FullRank", at);
    view->leaderboard = Panel<Events::EventShortLeaderboardView>(&BuildEventShortLeaderboardTemplate, at);
    view->reward = Panel<Events::EventLeaderboardRewardView>(&BuildEventLeaderboardRewardTemplate, at);
    view->leaderboardStatus = Switch("LeaderboardStatus", {"enabled", "disabled"}, at);
    view->rewardStatus = Switch("RewardStatus", {"unreached", "claimed", "readyToClaim"}, at);
    return view;
}

} // namespace

std::string EventsHubAddress() { return Address("EventsHubView"); }

Engine::Ref<Engine::SceneObject> BuildEventsHubTemplate() {
    auto window = Engine::SceneObject::CreateUI("EventsHubView");
    // Inactive until the end, so the window is not active while its view references are still
    // being filled in.
    window->SetActive(false);
    auto view = window->AddComponent<EventsHubView>();
    const auto root = window->transform();
    // EventsHubView does not declare backButton itself; the field comes from its base window.
    view->backButton = ButtonHolder("Back", root);
    view->eventsListView = List(root);
    view->eventProgressView = Progress(root);
    view->eventTasksView = Panel<EventTasksView>(&BuildEventTasksTemplate, root);
    view->eventDetailsView = Details(root);
    window->SetActive(true);
    return window;
}

void RegisterEventsHubTemplate() {
    // Passes a function instead of a finished window, so each call of it builds a new one.
    Engine::Assets::RegisterTemplate(EventsHubAddress(), [] { return BuildEventsHubTemplate(); });
}

} // namespace Tarsk::Views

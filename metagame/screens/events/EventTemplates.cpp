/*
 * Builds the object trees of four event panels in code and registers a builder for each under its
 * address. Every builder follows the same path: it creates a root, switches it off, adds the view
 * component, fills the view's references with child widgets, then switches the root on and returns
 * it. Small local helpers make the repeated pieces, namely lists, hidden element templates, reward
 * strips and the tier card. Views find their widgets through these references, so a new view field
 * has to be filled here as well.
 */
#include "metagame/screens/events/EventTemplates.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "metagame/screens/ScreenTemplateParts.h"
#include "metagame/screens/events/EventShortLeaderboardView.h"
#include "metagame/screens/events/EventTasksView.h"
#include "metagame/screens/events/EventTiersView.h"
#include "ui/layouts/HorizontalRecycleLayoutGenerator.h"
#include "ui/layouts/RecycleLayout.h"
#include "ui/layouts/UnityLayoutWrapper.h"

namespace Tarsk::Views {

using namespace Templates;
namespace Events = Code::Metagame::States::Events;

namespace {

// Shared by the two-state switches below. The names must equal the strings view models publish;
// EventTierRequirementViewModel, for one, sets its state to "true" or "false".
const std::vector<std::string> trueFalse{"true", "false"};

// A list whose elements the engine's layout group places.
template <class TGroup> Engine::Ref<ZEV::Layouts::DynamicLayout> List(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    // The layout group and the wrapper sit on the same object: the group does the placing, and the
    // wrapper is what views hold as their DynamicLayout.
    auto list = Child(name, parent);
    list->AddComponent<TGroup>();
    return list->AddComponent<ZEV::Layouts::UnityLayoutWrapper>();
}

// A hidden element template below the list it fills.
template <class TView> Engine::Ref<TView> Element(const char* name, const Engine::Ref<ZEV::Layouts::DynamicLayout>& list) {
    // The template is a child of the list's own transform and is switched off here, so it is not
    // itself shown as an entry. Callers get the view component back and go on to fill its
    // references.
    auto object = Child(name, list->transform());
    object->SetActive(false);
    return object->AddComponent<TView>();
}

// Makes one reward strip: a horizontal list plus the tile template it is filled from. TierCard
// calls it twice, so the big and small rewards share one structure and differ only in the object's
// name.
Engine::Ref<Events::EventTierRewardsView> Rewards(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto rewards = Child(name, parent)->AddComponent<Events::EventTierRewardsView>();
    rewards->layout = List<Engine::HorizontalLayoutGroup>("Tiles", rewards->transform());
    auto tile = Element<Events::EventTierRewardView>("Reward", rewards->layout);
    tile->icon = Picture("Icon", tile->transform());
    tile->amountText = Text("Amount", tile->transform());
    rewards->elementTemplate = tile;
    return rewards;
}

// Builds the tier template inside the strip. It nests further lists with templates of their own,
// two for rewards and one for requirements, so a card carries everything needed to fill its inner
// lists.
Engine::Ref<Events::EventTierView> TierCard(const Engine::Ref<ZEV::Layouts::DynamicLayout>& strip) {
    auto card = Element<Events::EventTierView>("Tier", strip);
    const auto root = card->transform();
    card->tier = Text("Number", root);
    card->points = Text("Points", root);
    card->bigRewards = Rewards("BigRewards", root);
    card->smallRewards = Rewards("SmallRewards", root);
    auto requirements = Child("Requirements", root)->AddComponent<Events::EventTierRequirementsView>();
    requirements->layout = List<Engine::VerticalLayoutGroup>("Lines", requirements->transform());
    // One requirement line has a met/unmet switch and a text, the same two values that
    // EventTierRequirementViewModel produces.
    auto line = Element<Events::EventTierRequirementView>("Requirement", requirements->layout);
    line->state = Switch("State", trueFalse, line->transform());
    line->text = Text("Text", line->transform());
    requirements->elementTemplate = line;
    card->requirements = requirements;
    card->claimButton = GameButton("Claim", root);
    card->tierState = Switch("TierState", {"claimed", "readyToClaim", "unreachedEnded", "unreached"}, root);
    card->showProgress = Switch("ShowProgress", trueFalse, root);
    card->hasRequirements = Switch("HasRequirements", trueFalse, root);
    // Only the transform is kept: the anchor is an empty child that marks a place on the card and
    // draws nothing itself.
    card->tierAnchor = Child("TierAnchor", root)->transform();
    card->anchorProgressBar = Bar("AnchorProgress", root);
    return card;
}

} // namespace

std::string EventTasksAddress() { return Address("EventTasksView"); }
std::string EventTiersAddress() { return Address("EventTiersView"); }
std::string EventShortLeaderboardAddress() { return Address("EventShortLeaderboardView"); }
std::string EventLeaderboardRewardAddress() { return Address("EventLeaderboardRewardView"); }

Engine::Ref<Engine::SceneObject> BuildEventTasksTemplate() {
    auto object = Engine::SceneObject::CreateUI("EventTasksView");
    // The root stays off until the last reference is set, so the view is not active while some of
    // its fields are still empty.
    object->SetActive(false);
    auto view = object->AddComponent<EventTasksView>();
    const auto root = object->transform();
    view->requirementText = Text("Requirement", root);
    view->timeRemainingText = Text("TimeRemaining", root);
    // These four names are the values of the State constants in EventTasksViewModel. A state
    // renamed or added there needs the same change here.
    view->tasksStateSwitch = Switch("TasksState", {"meetRequirements", "claimRewards", "congratulations", "none"}, root);

    auto rows = Child("Rows", root);
    rows->AddComponent<Engine::VerticalLayoutGroup>();
    // The row is assembled by hand instead of through Element, because this list has a plain
    // layout group and no DynamicLayout for Element to take.
    auto row = Child("Task", rows->transform());
    row->SetActive(false);
    auto task = row->AddComponent<EventTaskView>();
    const auto at = row->transform();
    task->gotoButton = GameButton("Goto", at);
    task->gotoHighlightedButton = GameButton("GotoHighlighted", at);
    task->claimButton = GameButton("Claim", at);
    task->icon = Picture("Icon", at);
    task->progressBar = Bar("Progress", at);
    task->progressText = Text("ProgressText", at);
    task->nameText = Text("Name", at);
    task->descriptionText = Text("Description", at);
    task->valueText = Text("Value", at);
    task->highlightStateSwitch = Switch("Highlight", trueFalse, at);
    task->progressStateSwitch = Switch("ShowProgress", trueFalse, at);
    task->typeStateSwitch = Switch("Type", trueFalse, at);
    // Exactly one of these names is current at a time, whereas the three switches above are
    // independent yes/no choices.
    task->taskStateSwitch = Switch("TaskState", {"locked", "claimed", "readyToClaim", "inProgress"}, at);
    view->taskTemplate = task;

    object->SetActive(true);
    return object;
}

// Builds a horizontally scrolling strip of tier cards: a fixed viewport, a strip inside it that
// grows with its content, and a scroll component on the root that moves the strip within the
// viewport.
Engine::Ref<Engine::SceneObject> BuildEventTiersTemplate() {
    auto object = Engine::SceneObject::CreateUI("EventTiersView");
    object->SetActive(false);
    auto view = object->AddComponent<Events::EventTiersView>();
    auto viewport = Child("Viewport", object->transform());
    viewport->rectTransform()->SetSizeDelta({1920, 400});
    auto strip = Child("Strip", viewport->transform());
    auto rect = strip->rectTransform();
    // Both anchors and the pivot lie at the top left corner, so the strip starts at the viewport's
    // left edge and any extra width extends to the right. With a centred pivot it would grow to
    // both sides and the first cards would begin out of view.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    // The width is only a starting value, since the fitter added below sets it from the cards. The
    // height of 400 matches the viewport, and scrolling is horizontal only.
    rect->SetSizeDelta({1920, 400});
    strip->AddComponent<ZEV::Layouts::HorizontalRecycleLayoutGenerator>();
    auto layout = strip->AddComponent<ZEV::Layouts::RecycleLayout>();
    // The strip is as wide as its cards, so the scroll view can move along it.
    strip->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    layout->SetCreateAllElements(true);
    view->layout = layout;
    view->elementTemplate = TierCard(layout);
    // The scroll component is added after the viewport and the strip because it needs the rect
    // transforms of both.
    auto scroll = object->AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(rect);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    view->scroll = scroll;
    object->SetActive(true);
    return object;
}

Engine::Ref<Engine::SceneObject> BuildEventShortLeaderboardTemplate() {
    auto object = Engine::SceneObject::CreateUI("EventShortLeaderboardView");
    object->SetActive(false);
    auto view = object->AddComponent<Events::EventShortLeaderboardView>();
    view->layout = List<Engine::VerticalLayoutGroup>("Lines", object->transform());
    auto line = Element<Events::ShortLeaderboardEntryView>("Entry", view->layout);
    const auto at = line->transform();
    line->playerName = Text("Name", at);
    line->points = Text("Points", at);
    line->avatar = Picture("Avatar", at);
    line->placeState = Switch("Place", {"player", "first", "second", "third", "normal"}, at);
    // The group goes on the entry's own object and not on a child, so it applies to the name,
    // points, avatar and place switch together.
    line->canvasGroup = line->sceneObject()->AddComponent<Engine::CanvasGroup>();
    view->elementTemplate = line;
    object->SetActive(true);
    return object;
}

Engine::Ref<Engine::SceneObject> BuildEventLeaderboardRewardTemplate() {
    auto object = Engine::SceneObject::CreateUI("EventLeaderboardRewardView");
    object->SetActive(false);
    auto view = object->AddComponent<Events::EventLeaderboardRewardView>();
    view->claimButton = GameButton("Claim", object->transform());
    object->SetActive(true);
    return object;
}

// Registration stores a function and builds nothing yet; the tree is made when that function is
// called, and each call makes a new one.
void RegisterEventTasksTemplate() {
    Engine::Assets::RegisterTemplate(EventTasksAddress(), [] { return BuildEventTasksTemplate(); });
}
void RegisterEventTiersTemplate() {
    Engine::Assets::RegisterTemplate(EventTiersAddress(), [] { return BuildEventTiersTemplate(); });
}
void RegisterEventShortLeaderboardTemplate() {
    Engine::Assets::RegisterTemplate(EventShortLeaderboardAddress(), [] { return BuildEventShortLeaderboardTemplate(); });
}
void RegisterEventLeaderboardRewardTemplate() {
    Engine::Assets::RegisterTemplate(EventLeaderboardRewardAddress(), [] { return BuildEventLeaderboardRewardTemplate(); });
}

} // namespace Tarsk::Views

/*
 * Builds the ranking window as a tree of scene objects and registers the builder under the
 * window's address. The window starts inactive and is activated once the view's references are
 * filled, while the holder of templates inside it stays inactive. The location and prey strips
 * take their card templates from that holder, and the two leaderboards share one line template.
 */
#include "metagame/screens/ranking/RankingTemplates.h"

#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "metagame/screens/album/AlbumTemplates.h"
#include "metagame/screens/lures/LocationCardView.h"
#include "metagame/screens/ranking/LeaderboardView.h"
#include "metagame/screens/ranking/LureSelectView.h"
#include "metagame/screens/ranking/RankingScreenView.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

using namespace ::Tarsk::Views::Templates;

namespace {

// The card is left inactive as a pattern. The names of its switch states have to equal the strings
// ZombieCardViewModel publishes, "on" and "off".
Engine::Ref<ZombieCardView> ZombieCardTemplate(const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child("ZombieCard", parent);
    object->SetActive(false);
    auto card = object->AddComponent<ZombieCardView>();
    const auto root = object->transform();
    card->selectButton = GameButton("Select", root);
    card->closeButton = GameButton("Close", root);
    card->nameText = Text("Name", root);
    card->portraitImage = Picture("Portrait", root);
    card->selectedStateSwitch = Switch("Selected", {"on", "off"}, root);
    return card;
}

} // namespace

std::string RankingScreenAddress() { return Address("RankingScreenView"); }

Engine::Ref<Engine::SceneObject> BuildRankingScreenTemplate() {
    auto window = Engine::SceneObject::CreateUI("RankingScreenView");
    window->SetActive(false);
    auto view = window->AddComponent<RankingScreenView>();
    const auto root = window->transform();
    view->backButton = ButtonHolder("Back", root);
    auto templates = Child("Templates", root);
    templates->SetActive(false);

    auto locations = Child("Locations", root)->AddComponent<::Tarsk::Views::LocationSelectView>();
    locations->layout = LaidOut<Engine::HorizontalLayoutGroup>("Cards", locations->transform());
    locations->cardTemplate = ::Tarsk::Views::BuildLocationCardTemplate(templates->transform())->sceneObject();
    view->locations = locations;

    auto lures = Child("Lures", root)->AddComponent<LureSelectView>();
    lures->layout = LaidOut<Engine::HorizontalLayoutGroup>("Cards", lures->transform());
    lures->cardTemplate = ZombieCardTemplate(templates->transform())->sceneObject();
    view->lureSelect = lures;

    view->targetText = Text("Target", root);
    // One of these names has to equal the leaderboard state that RankingScreenViewModel publishes,
    // which begins as "full".
    view->leaderboardStateSwitch = Switch("Leaderboard", {"full", "scroll_only"}, root);
    auto line = LineTemplate<LeaderboardEntryView>("Line", templates->transform());
    view->topView = List<LeaderboardView>("Top", root, line);
    // Passing the address of neighborsScrollRect makes List wrap the lines in a scroll view and
    // store it there; the top list, without it, is laid out directly under the root.
    view->neighborsView = List<LeaderboardView>("Neighbors", root, line, &view->neighborsScrollRect);
    window->SetActive(true);
    return window;
}

void RegisterRankingScreenTemplate() {
    Engine::Assets::RegisterTemplate(RankingScreenAddress(), [] { return BuildRankingScreenTemplate(); });
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen

/*
 * Builds the event ranking window as a tree of scene objects and registers the builder under the
 * window's address. A single line template, with a reward template of its own, is kept under an
 * inactive child, and both the top list and the neighbours list are made from it.
 */
#include "metagame/screens/events/EventRankingTemplates.h"

#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "metagame/screens/events/EventLeaderboardView.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/ranking/RankingTemplates.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

using namespace ::Tarsk::Views::Templates;

std::string EventRankingScreenAddress() { return Address("EventRanksView"); }

Engine::Ref<Engine::SceneObject> BuildEventRankingScreenTemplate() {
    auto window = Engine::SceneObject::CreateUI("EventRanksView");
    // Stays inactive until all children and view fields are in place; the last step switches it
    // on.
    window->SetActive(false);
    auto view = window->AddComponent<EventRankingScreenView>();
    const auto root = window->transform();
    view->backButton = ButtonHolder("Back", root);
    auto templates = Child("Templates", root);
    templates->SetActive(false);

    auto line = RankingScreen::LineTemplate<EventLeaderboardEntryView>("Line", templates->transform());
    const auto lineRoot = line->transform();
    line->layout = LaidOut<Engine::HorizontalLayoutGroup>("Rewards", lineRoot);
    auto reward = Child("Reward", templates->transform())->AddComponent<EventLeaderboardRewardEntryView>();
    reward->sceneObject()->SetActive(false);
    reward->icon = Picture("Icon", reward->transform());
    reward->amount = Text("Amount", reward->transform());
    line->rewardTemplate = reward;
    line->claimButton = GameButton("Claim", lineRoot);

    // The state names must match the strings that EventRankingScreenViewModel sets.
    view->leaderboardStateSwitch = Switch("Leaderboard", {"full", "scroll_only"}, root);
    view->topView = RankingScreen::List<EventLeaderboardView>("Top", root, line);
    // Only this list hands out its scroll rect, which SnapTo needs to bring the player's line into
    // sight.
    view->neighborsView = RankingScreen::List<EventLeaderboardView>("Neighbors", root, line, &view->neighborsScrollRect);
    window->SetActive(true);
    return window;
}

void RegisterEventRankingScreenTemplate() {
    Engine::Assets::RegisterTemplate(EventRankingScreenAddress(), [] { return BuildEventRankingScreenTemplate(); });
}

} // namespace Tarsk::Code::Metagame::States::EventRanks

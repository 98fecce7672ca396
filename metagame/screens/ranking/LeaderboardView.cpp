/*
 * Connects the leaderboard views to their view models. Both overrides run the base bindings first
 * and then hand over to the header's shared templates: BindLineParts fills one line, and BindLines
 * lays out the list and listens for changes of its lines.
 */
#include "metagame/screens/ranking/LeaderboardView.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

void LeaderboardEntryView::CreateBindings() {
    TarskView::CreateBindings();
    BindLineParts(*this, *this->viewModel);
}

void LeaderboardView::CreateBindings() {
    TarskView::CreateBindings();
    BindLines<LeaderboardAdapter>(*this, this->viewModel);
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen

// The stored fields of the leaderboard views.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::RankingScreen::LeaderboardEntryView, Engine::UIBehaviour,
                             placeStateSwitch, avatarImage, nameText, levelText, rankText, pointsText)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::RankingScreen::LeaderboardView, Engine::UIBehaviour,
                             layout, elementTemplate, itemHeight)

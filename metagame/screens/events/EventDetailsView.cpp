/*
 * Connects the widgets of the event details to the view model's values and command; nothing is
 * decided here, since both statuses already arrive as state names.
 */
#include "metagame/screens/events/EventDetailsView.h"

namespace Tarsk::Views {

void EventDetailsView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().Text(title, vm->Title());
    Bind().Text(description, vm->Description());
    Bind().TarskButtonClick(fullRankButton, vm->FullRankCommand());
    // Each refresh replaces these two models as whole objects, so the child views bind to the
    // values holding them.
    Bind().Setupable(leaderboard, vm->Leaderboard());
    Bind().Setupable(reward, vm->Reward());
    Bind().StateSwitch(leaderboardStatus, vm->LeaderboardStatus());
    Bind().StateSwitch(rewardStatus, vm->RewardStatus());
}

} // namespace Tarsk::Views

// The stored fields of EventDetailsView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventDetailsView, Engine::UIBehaviour, title, description, fullRankButton,
                             leaderboard, reward, leaderboardStatus, rewardStatus)

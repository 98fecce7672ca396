/*
 * Hands each panel of the profile window the view model it is to show, reaching the panel through
 * its holder. The best-score value changes as new records come in, so its panel can be set up
 * again, while the other three values are fixed for the window's life.
 */
#include "metagame/screens/profile/PlayerProfileView.h"

#include "metagame/screens/profile/AvatarsView.h"
#include "metagame/screens/profile/BestScoreView.h"
#include "metagame/screens/profile/PlayerDetailsView.h"
#include "metagame/screens/profile/PlayerProfileMenuView.h"

namespace Tarsk::Views {

void PlayerProfileView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    // A holder that is missing or has no view leaves its own panel unbound, and the other panels
    // are still bound.
    if (bestScoreViewWrapper && bestScoreViewWrapper->View())
        Bind().Setupable(bestScoreViewWrapper->View(), vm->BestScoreViewModel());
    if (playerDetailsViewWrapper && playerDetailsViewWrapper->View())
        Bind().Setupable(playerDetailsViewWrapper->View(), vm->PlayerDetailsViewModel());
    if (avatarsViewWrapper && avatarsViewWrapper->View()) Bind().Setupable(avatarsViewWrapper->View(), vm->AvatarsViewModel());
    if (menuViewWrapper && menuViewWrapper->View()) Bind().Setupable(menuViewWrapper->View(), vm->MenuViewModel());
}

} // namespace Tarsk::Views

// The stored fields of PlayerProfileView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PlayerProfileView, TarskWindow<ViewModels::PlayerProfileViewModel>,
                             bestScoreViewWrapper, playerDetailsViewWrapper, avatarsViewWrapper, menuViewWrapper)

/*
 * Declares the window as a set of four panel holders. The holder types are only named here, and
 * the source file that reads through them includes their full definitions.
 */
#pragma once
// The player profile window: its four panels in their holders.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/profile/PlayerProfileViewModel.h"

namespace Tarsk::Views {

class AvatarsViewWrapper;
class BestScoreViewWrapper;
class PlayerDetailsViewWrapper;
class PlayerProfileMenuViewWrapper;

class PlayerProfileView : public TarskWindow<ViewModels::PlayerProfileViewModel> {
public:
    PlayerProfileView() = default;

    ENGINE_DECLARE_FIELDS(PlayerProfileView)

    // Serialised.
    Engine::Ref<BestScoreViewWrapper> bestScoreViewWrapper;
    Engine::Ref<PlayerDetailsViewWrapper> playerDetailsViewWrapper;
    Engine::Ref<AvatarsViewWrapper> avatarsViewWrapper;
    Engine::Ref<PlayerProfileMenuViewWrapper> menuViewWrapper;

    // Gives outside code the pointer itself as read-only; the view model behind it can still be
    // changed.
    const std::shared_ptr<ViewModels::PlayerProfileViewModel>& Model() const { return this->viewModel; }

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views

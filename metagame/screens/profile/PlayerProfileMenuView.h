/*
 * Declares the menu view with its two serialised buttons, and the holder that a window keeps for
 * it. The view knows only commands and not the windows they open, so the choice of window stays in
 * PlayerProfileMenuViewModel.
 */
#pragma once
// The view of the profile and settings menu, and its holder.
#include "game/ui/TarskButton.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/profile/PlayerProfileMenuViewModel.h"

namespace Tarsk::Views {

class PlayerProfileMenuView : public ViewModels::TarskViewElement<ViewModels::PlayerProfileMenuViewModel> {
public:
    PlayerProfileMenuView() = default;

    ENGINE_DECLARE_FIELDS(PlayerProfileMenuView)

    // Serialised.
    Engine::Ref<TarskButton> profileButton;
    Engine::Ref<TarskButton> settingsButton;

protected:
    void CreateBindings() override;
};

class PlayerProfileMenuViewWrapper : public ViewWrapper<PlayerProfileMenuView> {
public:
    PlayerProfileMenuViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(PlayerProfileMenuViewWrapper)
};

} // namespace Tarsk::Views

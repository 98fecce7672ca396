/*
 * Links each of the menu's two buttons to its own command. BuildProfileMenu sets both references,
 * and the view model decides which window a press opens.
 */
#include "metagame/screens/profile/PlayerProfileMenuView.h"

namespace Tarsk::Views {

void PlayerProfileMenuView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().TarskButtonClick(profileButton, vm->GoToProfileCommand());
    Bind().TarskButtonClick(settingsButton, vm->GoToSettingsCommand());
}

} // namespace Tarsk::Views

// The stored fields of the menu's views.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PlayerProfileMenuView, Engine::UIBehaviour, profileButton, settingsButton)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PlayerProfileMenuViewWrapper, ViewWrapper<PlayerProfileMenuView>)

/*
 * Binds the top bar's labels, avatar, progress bar and buttons to the values and commands of its
 * view model. Each currency button gets two bindings, one for whether it is enabled and one for
 * its click.
 */
#include "game/ui/TopBarView.h"

namespace Tarsk::Views {

void TopBarView::CreateBindings() {
    TarskViewElement::CreateBindings();
    using Currency = ViewModels::TopBarViewModel::Currency;
    Bind().Text(softCurrency, viewModel->SoftCurrency());
    Bind().Text(hardCurrency, viewModel->HardCurrency());
    Bind().Text(playerLevel, viewModel->PlayerLevel());
    Bind().Text(playerName, viewModel->PlayerName());
    Bind().TarskButtonClick(goToPlayerProfileButton, viewModel->OpenPlayerProfileCommand());
    Bind().AddressableImage(playerAvatar, viewModel->Avatar());
    Bind().Setupable(xpProgressBar, viewModel->PlayerLevelProgress());
    // Both currency buttons follow the same enabled value, so they switch together.
    Bind().ActivatableTarskButton(softCurrencyButton, viewModel->CurrencyButtonsEnabled());
    // Both buttons also share one command and differ only in the boxed argument, SC here and HC
    // below. The box holds the Currency enum because that is the command's parameter type.
    Bind().TarskButtonClick(softCurrencyButton, viewModel->CurrencyButtonClicked(),
                            ZEV::Base::Boxed(Currency::SC));
    Bind().ActivatableTarskButton(hardCurrencyButton, viewModel->CurrencyButtonsEnabled());
    Bind().TarskButtonClick(hardCurrencyButton, viewModel->CurrencyButtonClicked(),
                            ZEV::Base::Boxed(Currency::HC));
}

} // namespace Tarsk::Views

// The stored fields of TopBarView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::TopBarView, Engine::UIBehaviour, softCurrency, hardCurrency, playerLevel,
                             playerName, goToPlayerProfileButton, playerAvatar, xpProgressBar, softCurrencyButton,
                             hardCurrencyButton)

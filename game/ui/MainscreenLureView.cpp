/*
 * Joins the serialised widgets of the lure element to its view model. Name, rarity and level are
 * plain strings and keep what is read during binding, while the badge, both switches and the fill
 * are bound to observables and follow later changes.
 */
#include "game/ui/MainscreenLureView.h"

namespace Tarsk::Views {

void MainscreenLureView::CreateBindings() {
    TarskViewElement::CreateBindings();
    // The view model is dereferenced unchecked here, so it has to be set before CreateBindings
    // runs.
    Bind().Text(nameText, viewModel->Name());
    Bind().Text(rarityText, viewModel->Rarity());
    Bind().Text(levelText, viewModel->Level());
    Bind().Text(notificationText, viewModel->NotificationAmount());
    Bind().Setupable(preyIcon, viewModel->PreyIcon());
    Bind().TarskButtonClick(button, viewModel->Clicked());
    Bind().StateSwitch(notificationStateSwitch, viewModel->NotificationStateSwitch());
    Bind().StateSwitch(upgradeStateSwitch, viewModel->UpgradeStateSwitch());
    Bind().ImageFill(progressFill, viewModel->AmountFill());
}

} // namespace Tarsk::Views

// The stored fields of MainscreenLureView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenLureView, Engine::UIBehaviour, nameText, rarityText, levelText,
                             notificationText, button, preyIcon, notificationStateSwitch, upgradeStateSwitch,
                             progressFill)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenLureViewWrapper, ViewWrapper<MainscreenLureView>)

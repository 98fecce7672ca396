/*
 * Binds the window in which a prey is picked for a trait. The window makes one thumbnail view from
 * the template for each entry of the prey list, and each thumbnail binds its own button, icon,
 * states and price.
 */
#include "metagame/screens/weapons/WeaponTraitSelectTargetView.h"

#include "core/base/Boxed.h"
#include "game/rewards/PriceViews.h"

namespace Tarsk::Views {

void WeaponTraitSelectTargetIconView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    // The prey id travels with the click as the command's boxed argument, so the command can tell
    // which thumbnail was pressed. It is read once, when the binding is made.
    if (button) Bind().TarskButtonClick(button, vm->Clicked(), ZEV::Base::Boxed(vm->PreyId()));
    if (icon) Bind().AddressableImage(icon, vm->SmallIcon());
    if (selectedStateSwitch) Bind().StateSwitch(selectedStateSwitch, vm->SelectedStateSwitch());
    if (rarityStateSwitch) Bind().StateSwitch(rarityStateSwitch, vm->RarityStateSwitch());
    if (price) Bind().Setupable(price, vm->Price());
}

void WeaponTraitSelectTargetView::CreateBindings() {
    TarskWindow::CreateBindings();
    // Without a template there is nothing to build thumbnails from, so the list stays unbound.
    if (thumbnailTemplate) Bind().ViewList(preyThumbnailViews, this->viewModel->Preys(), thumbnailTemplate);
}

} // namespace Tarsk::Views

// The stored fields of WeaponTraitSelectTargetView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitSelectTargetIconView, Engine::UIBehaviour, button, icon,
                             selectedStateSwitch, rarityStateSwitch, price)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitSelectTargetView,
                             TarskWindow<ViewModels::WeaponTraitSelectTargetViewModel>, thumbnailTemplate)

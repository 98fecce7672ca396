/*
 * Connects the controls of one weapon card to its view model. Texts, images, the progress fill and
 * three state switches are each bound to a value of their own, and the button is bound to the view
 * model's click handler.
 */
#include "metagame/screens/weapons/WeaponLocationCardView.h"

#include "core/base/Boxed.h"

namespace Tarsk::Views {

void WeaponLocationCardView::CreateBindings() {
    // The base class sets up its bindings first, and this card's are added after them.
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    // The model is boxed once, when the bindings are made, and goes along as the click's argument,
    // so the handler can tell which card was pressed.
    Bind().TarskButtonClick(button, vm->Clicked(), ZEV::Base::Boxed(vm->Model()));
    Bind().AddressableImage(icon, vm->Icon());
    Bind().AddressableImage(tokenIcon, vm->TokenIcon());
    Bind().Text(nameText, vm->Name());
    Bind().Text(level, vm->Level());
    Bind().Text(amount, vm->Amount());
    Bind().Text(weaponTokens, vm->WeaponTokens());
    Bind().ImageFill(progressBar, vm->Progress());
    // Selection, lock and notification are separate switches, so a card can show them in any
    // combination.
    Bind().StateSwitch(selectedStateSwitch, vm->SelectedSwitchState());
    Bind().StateSwitch(lockedStateSwitch, vm->LockedSwitchState());
    Bind().StateSwitch(notificationStateSwitch, vm->NotificationSwitchState());
}

} // namespace Tarsk::Views

// The stored fields of WeaponLocationCardView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponLocationCardView, Engine::UIBehaviour, button, icon, nameText,
                             amount, level, tokenIcon, weaponTokens, progressBar, selectedStateSwitch,
                             lockedStateSwitch, notificationStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponLocationSelectView, SelectViewBase)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponLocationSelectViewWrapper, ViewWrapper<WeaponLocationSelectView>)

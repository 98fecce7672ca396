/*
 * Connects a location card's widgets to its view model. The base class makes its bindings first,
 * then each serialised widget is bound to one observable or command. The tables at the end name
 * the stored fields of the three view types; the two list types add none of their own.
 */
#include "metagame/screens/lures/LocationCardView.h"

#include "core/base/Boxed.h"

namespace Tarsk::Views {

void LocationCardView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    // The click carries the card's own location in a box, since OnClicked ignores a tap that
    // brings no location.
    Bind().TarskButtonClick(button, vm->Clicked(), ZEV::Base::Boxed(vm->Model()));
    Bind().AddressableImage(icon, vm->Icon());
    Bind().Text(nameText, vm->Name());
    Bind().Text(level, vm->Level());
    Bind().Text(amount, vm->Amount());
    Bind().Text(notificationAmount, vm->NotificationAmount());
    Bind().ImageFill(progressBar, vm->Progress());
    Bind().StateSwitch(maxProgress, vm->MaxProgressSwitchState());
    Bind().StateSwitch(selectedStateSwitch, vm->SelectedSwitchState());
    Bind().StateSwitch(lockedStateSwitch, vm->LockedSwitchState());
    Bind().StateSwitch(notificationStateSwitch, vm->NotificationSwitchState());
}

} // namespace Tarsk::Views

// The stored fields of LocationCardView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LocationCardView, Engine::UIBehaviour, button, icon, nameText, amount,
                             level, notificationAmount, progressBar, selectedStateSwitch, lockedStateSwitch,
                             notificationStateSwitch, maxProgress)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LocationSelectView, SelectViewBase)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LocationSelectViewWrapper, ViewWrapper<LocationSelectView>)

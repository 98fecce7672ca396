/*
 * Connects the thumbnail's widgets to the observables of its view model, which supplies every
 * value shown. The base class makes its own bindings first.
 */
#include "metagame/screens/events/EventThumbnailView.h"

#include "core/base/Boxed.h"

namespace Tarsk::Views {

void EventThumbnailView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    // The event travels as the boxed command argument, although the view model's OnClick ignores
    // it and selects its own model. Model() is read once, when the bindings are made, which is
    // enough because the thumbnail keeps the same event for life.
    Bind().TarskButtonClick(button, vm->Clicked(), ZEV::Base::Boxed(vm->Model()));
    Bind().AddressableImage(icon, vm->Icon());
    Bind().Text(nameText, vm->Name());
    Bind().Text(timeRemainingText, vm->TimeRemaining());
    Bind().Text(timeAvailabileText, vm->TimeAvailable());
    Bind().Text(amountText, vm->Amount());
    Bind().Text(notificationText, vm->Notification());
    Bind().Setupable(progressBar, vm->Progress());
    Bind().StateSwitch(selectedStateSwitch, vm->SelectedSwitchState());
    Bind().StateSwitch(lockedStateSwitch, vm->LockedSwitchState());
    Bind().StateSwitch(claimedStateSwitch, vm->ClaimedSwitchState());
    Bind().StateSwitch(notificationStateSwitch, vm->NotificationSwitchState());
}

} // namespace Tarsk::Views

// The stored fields of EventThumbnailView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventThumbnailView, Engine::UIBehaviour, button, icon, nameText,
                             timeRemainingText, amountText, timeAvailabileText, notificationText, progressBar,
                             selectedStateSwitch, lockedStateSwitch, claimedStateSwitch, notificationStateSwitch)

/*
 * Ties the main screen's events widget to its view model through one click, a progress bar, an
 * icon, several texts and four state switches. The view decides nothing itself: each text is bound
 * whatever the state, and the switches receive the states the view model reports. The wrapper
 * below lets a window hold the widget through the common ViewWrapper type.
 */
#pragma once
// The events widget of the main screen and its holder in the main screen window.
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TarskButtonWrapper.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/main/MainScreenEventsHubViewModel.h"

namespace Tarsk::Views {

class MainScreenEventsHubView : public ViewModels::TarskViewElement<ViewModels::MainScreenEventsHubViewModel> {
public:
    MainScreenEventsHubView() = default;

    // The stored fields are listed again in the .cpp file, so a field added or renamed here must
    // be changed there as well.
    ENGINE_DECLARE_FIELDS(MainScreenEventsHubView)

    // Serialised.
    Engine::Ref<TarskButtonWrapper> button;
    Engine::Ref<Engine::TextLabel> ctaCounterText;
    Engine::Ref<Engine::TextLabel> eventPositionText;
    Engine::Ref<Engine::Image> mainEventIcon;
    Engine::Ref<ZEV::MVVM::ProgressBar> mainEventProgressBar;
    Engine::Ref<Engine::TextLabel> mainEventProgressText;
    Engine::Ref<Engine::TextLabel> mainEventTimeText;
    Engine::Ref<Engine::TextLabel> mainEventLabel;
    Engine::Ref<Engine::TextLabel> notificationText;
    Engine::Ref<Engine::TextLabel> availableInText;
    // The four switches are independent: each follows its own value of the view model, so
    // progress, notification, widget and locked states can change separately.
    Engine::Ref<StateSwitch::TarskStateSwitch> progressStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> notificationStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> mainStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> lockedStateSwitch;

protected:
    void CreateBindings() override {
        TarskViewElement::CreateBindings();
        const auto& vm = this->viewModel;
        // The wrapper may be empty. An empty button reference is then passed on, which avoids
        // calling View() on nothing.
        Bind().TarskButtonClick(button ? button->View() : Engine::Ref<TarskButton>(), vm->Clicked());
        Bind().Text(ctaCounterText, vm->CtaCounterText());
        Bind().Text(eventPositionText, vm->EventPositionText());
        Bind().AddressableImage(mainEventIcon, vm->EventIcon());
        // The bar is given an object to set itself up with; the text beside it is bound
        // separately.
        Bind().Setupable(mainEventProgressBar, vm->EventProgress());
        Bind().Text(mainEventProgressText, vm->EventProgressText());
        Bind().Text(mainEventTimeText, vm->EventTimeLeftText());
        Bind().Text(mainEventLabel, vm->EventLabel());
        Bind().Text(notificationText, vm->NotificationText());
        Bind().Text(availableInText, vm->AvailableInTimeText());
        Bind().StateSwitch(progressStateSwitch, vm->ProgressVisibilityState());
        Bind().StateSwitch(notificationStateSwitch, vm->NotificationStateSwitch());
        Bind().StateSwitch(mainStateSwitch, vm->WidgetState());
        Bind().StateSwitch(lockedStateSwitch, vm->LockedSwitchState());
    }
};

// Adds no fields of its own; its field definition names only the ViewWrapper base.
class MainscreenEventsHubViewWrapper : public ViewWrapper<MainScreenEventsHubView> {
public:
    MainscreenEventsHubViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(MainscreenEventsHubViewWrapper)
};

} // namespace Tarsk::Views

/*
 * Creates the hub's four parts around one selection and decides when the hub leaves the screen.
 * Event updates, resuming and the details' flow all ask to leave through the shared Closing state,
 * which ignores requests while covered or after the first success. The back command goes back
 * directly and marks that state closed. Nothing clears the closed mark afterwards.
 */
#include "metagame/screens/events/EventsHubViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "game/context/SignalWatcher.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::ViewModels {

void EventsHubViewModel::Closing::Request() {
    if (closed || covered) return;
    auto owner = context.lock();
    auto windows = owner ? owner->Get<Systems::IWindowSystem>() : nullptr;
    if (!windows) return;
    // Set only once a window system is found, so a request that fails earlier can be repeated, and
    // set before going back, so a second request does nothing.
    closed = true;
    windows->BackToPreviousWindow(WindowLayer::Default).Forget();
}

EventsHubViewModel::EventsHubViewModel(std::shared_ptr<IContext> context) : TarskWindowViewModel<>(std::move(context)) {
    const auto& own = Context();
    audioFacade = Parts::Require<Systems::IAudioFacade>(own, "EventsHubViewModel", "IAudioFacade");
    audioFacade->WindowInvoked();
    eventSystem = Parts::Require<Systems::EventSystem>(own, "EventsHubViewModel", "EventSystem");
    // Refreshed before the list is made, because the list reads the top event and the priority
    // order in its constructor.
    eventSystem->RefreshEvents();

    // Must come first: the three parts below take its selection.
    eventsList = std::make_shared<ViewModels::EventsListViewModel>(own);
    eventTasks = std::make_shared<ViewModels::EventTasksViewModel>(own, eventsList->Selected());
    eventProgress = std::make_shared<ViewModels::EventProgressViewModel>(own, eventsList->Selected());
    eventDetails = std::make_shared<ViewModels::EventDetailsViewModel>(own, eventsList->Selected());
    closing->context = own;
    eventDetails->SetCloseHub([closing = closing] { closing->Request(); });

    Register(std::make_shared<Code::Signals::SignalWatcher<>>([this] { OnEventsUpdated(); },
                                                              own->Signals().Get<Systems::EventsUpdated>()));
    SetBack(std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Parts::Gate(own), [this](std::shared_ptr<const void>) { OnGoBackCommand(); }));
}

void EventsHubViewModel::OnGoBackCommand() {
    audioFacade->UiElementClose();
    // Stops a later event update from going back a second time, past the window behind the hub.
    closing->closed = true;
    BackToPreviousWindow().Forget();
}

void EventsHubViewModel::OnEventsUpdated() {
    if (eventSystem->GetUnlockedEventsCount() == 0) closing->Request();
}

Engine::Task<> EventsHubViewModel::OnPause() {
    closing->covered = true;
    return TarskWindowViewModel<>::OnPause();
}

Engine::Task<> EventsHubViewModel::OnResume() {
    // Cleared before the check, or Request would return at once.
    closing->covered = false;
    if (eventSystem->GetUnlockedEventsCount() == 0) {
        closing->Request();
    } else if (const auto& event = Selected()->Value(); event && !event->Id().empty()) {
        // The list listens to this signal and compares its thumbnails with the current events
        // again.
        Context()->Signals().Get<Systems::EventChanged>()->Dispatch(event->Id());
    }
    return TarskWindowViewModel<>::OnResume();
}

} // namespace Tarsk::ViewModels

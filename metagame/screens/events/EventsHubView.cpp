/*
 * Connects each of the hub's panels to the matching view model after the base window has made its
 * own bindings. A panel that is not set is skipped without affecting the others.
 */
#include "metagame/screens/events/EventsHubView.h"

#include "metagame/screens/events/EventDetailsView.h"
#include "metagame/screens/events/EventProgressView.h"
#include "metagame/screens/events/EventTasksView.h"
#include "metagame/screens/events/EventsListView.h"

namespace Tarsk::Views {

void EventsHubView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    // Only the views are tested, because the hub's constructor creates all four view models before
    // bindings can ask for them.
    if (eventsListView) Bind().Setupable(eventsListView, vm->EventsListViewModel());
    if (eventProgressView) Bind().Setupable(eventProgressView, vm->EventProgressViewModel());
    if (eventTasksView) Bind().Setupable(eventTasksView, vm->EventTasksViewModel());
    if (eventDetailsView) Bind().Setupable(eventDetailsView, vm->EventDetailsViewModel());
}

} // namespace Tarsk::Views

// The stored fields of EventsHubView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventsHubView, TarskWindow<ViewModels::EventsHubViewModel>,
                             eventsListView, eventProgressView, eventTasksView, eventDetailsView)

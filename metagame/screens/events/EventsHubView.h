#pragma once
// The events hub's window: the list of thumbnails and, for the selected event, its banner, the tasks
// of its current tier and its details.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/events/EventsHubViewModel.h"

namespace Tarsk::Views {

class EventDetailsView;
class EventProgressView;
class EventTasksView;
class EventsListView;

class EventsHubView : public TarskWindow<ViewModels::EventsHubViewModel> {
public:
    ENGINE_DECLARE_FIELDS(EventsHubView)

    // Serialised, each optional (a bare window shows nothing).
    Engine::Ref<EventsListView> eventsListView;
    Engine::Ref<EventProgressView> eventProgressView;
    Engine::Ref<EventTasksView> eventTasksView;
    Engine::Ref<EventDetailsView> eventDetailsView;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views

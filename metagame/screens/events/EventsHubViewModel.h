#pragma once
// The events hub: the list of event thumbnails and, for the selected event, its progress banner, the
// tasks of its current tier and its details. The four share the list's selection. The hub goes back
// by itself once no event is unlocked, but only while it is the top window of its layer: covered by
// another window, it goes back when it is resumed and there is still no unlocked event.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"
#include "metagame/screens/events/EventDetailsViewModel.h"
#include "metagame/screens/events/EventProgressViewModel.h"
#include "metagame/screens/events/EventTasksViewModel.h"
#include "metagame/screens/events/EventsListViewModel.h"

namespace Tarsk::ViewModels {

class EventsHubViewModel : public TarskWindowViewModel<> {
public:
    // NullReferenceException without an event system, a lockit system or an audio facade.
    explicit EventsHubViewModel(std::shared_ptr<IContext> context);

    const std::shared_ptr<ViewModels::EventsListViewModel>& EventsListViewModel() const { return eventsList; }
    const std::shared_ptr<ViewModels::EventTasksViewModel>& EventTasksViewModel() const { return eventTasks; }
    const std::shared_ptr<ViewModels::EventProgressViewModel>& EventProgressViewModel() const { return eventProgress; }
    const std::shared_ptr<ViewModels::EventDetailsViewModel>& EventDetailsViewModel() const { return eventDetails; }
    const EventThumbnailViewModel::Selection& Selected() const { return eventsList->Selected(); }

    Engine::Task<> OnResume() override;
    Engine::Task<> OnPause() override;
    void OnEventsUpdated();
    void OnGoBackCommand();

private:
    // Whether the hub is covered and whether it has asked to go back; shared with the details' flow,
    // which may outlive the hub.
    struct Closing {
        std::weak_ptr<IContext> context;
        bool covered = false;
        bool closed = false;
        // Goes back on the default layer once, unless the hub is covered.
        void Request();
    };

    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<Closing> closing = std::make_shared<Closing>();
    std::shared_ptr<ViewModels::EventsListViewModel> eventsList;
    std::shared_ptr<ViewModels::EventTasksViewModel> eventTasks;
    std::shared_ptr<ViewModels::EventProgressViewModel> eventProgress;
    std::shared_ptr<ViewModels::EventDetailsViewModel> eventDetails;
};

} // namespace Tarsk::ViewModels

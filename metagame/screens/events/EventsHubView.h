#pragma once
// The events hub's window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/events/EventsHubViewModel.h"

namespace Tarsk::Views {

class EventsHubView : public TarskWindow<ViewModels::EventsHubViewModel> {
public:
    ENGINE_DECLARE_FIELDS(EventsHubView)
};

} // namespace Tarsk::Views

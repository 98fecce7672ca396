#pragma once
// The events hub's window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/EventsHubViewModel.h"

namespace Tarsk::Views {

class EventsHubView : public TarskWindow<ViewModels::EventsHubViewModel> {
public:
    ENGINE_DERIVED_FIELDS(EventsHubView, TarskWindow<ViewModels::EventsHubViewModel>)
};

} // namespace Tarsk::Views

#include "metagame/screens/events/EventsHubView.h"

// The stored fields of EventsHubView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventsHubView, TarskWindow<ViewModels::EventsHubViewModel>)

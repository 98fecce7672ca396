/*
 * Hands the context to the window model base and adds no state.
 */
#include "metagame/screens/EventsHubViewModel.h"

namespace Tarsk::ViewModels {

EventsHubViewModel::EventsHubViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(std::move(context)) {}

} // namespace Tarsk::ViewModels

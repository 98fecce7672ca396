/*
 * Stores the event id by value, so the model does not depend on the caller's string.
 */
#include "metagame/screens/EventRankingScreenViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

EventRankingScreenViewModel::EventRankingScreenViewModel(std::shared_ptr<IContext> context, std::string eventId)
    : TarskWindowViewModel<>(std::move(context)), eventId(std::move(eventId)) {}

} // namespace Tarsk::ViewModels

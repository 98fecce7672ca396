#pragma once
// The full ranking of one event. Its screen fills it in.
#include <memory>
#include <string>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class EventRankingScreenViewModel : public TarskWindowViewModel<> {
public:
    EventRankingScreenViewModel(std::shared_ptr<IContext> context, std::string eventId);

    const std::string& EventId() const { return eventId; }

private:
    std::string eventId;
};

} // namespace Tarsk::ViewModels

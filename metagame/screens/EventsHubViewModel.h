#pragma once
// The events hub. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class EventsHubViewModel : public TarskWindowViewModel<> {
public:
    explicit EventsHubViewModel(std::shared_ptr<IContext> context);
};

} // namespace Tarsk::ViewModels

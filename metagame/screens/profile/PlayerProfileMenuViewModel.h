#pragma once
// The two-button menu that switches between the player profile and the settings window. Its screen
// fills in the commands.
#include <memory>

#include "game/ui/TarskViewModel.h"

namespace Tarsk::ViewModels {

class PlayerProfileMenuViewModel : public TarskViewModel {
public:
    explicit PlayerProfileMenuViewModel(std::shared_ptr<IContext> context);
};

} // namespace Tarsk::ViewModels

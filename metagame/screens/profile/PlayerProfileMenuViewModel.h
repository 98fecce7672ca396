#pragma once
// The two-button menu that switches between the player profile and the settings window, replacing
// the current window.
#include <memory>

#include "core/base/ICommand.h"
#include "game/ui/TarskViewModel.h"

namespace Tarsk::ViewModels {

class PlayerProfileMenuViewModel : public TarskViewModel {
public:
    explicit PlayerProfileMenuViewModel(std::shared_ptr<IContext> context);

    // The profile opened this way plays no window cue.
    const std::shared_ptr<ZEV::Base::ICommand<>>& GoToProfileCommand() const { return goToProfileCommand; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& GoToSettingsCommand() const { return goToSettingsCommand; }

private:
    std::shared_ptr<ZEV::Base::ICommand<>> goToProfileCommand;
    std::shared_ptr<ZEV::Base::ICommand<>> goToSettingsCommand;
};

} // namespace Tarsk::ViewModels

/*
 * Builds two commands that share one gate; a press creates the target window's view model and asks
 * for the current window to be replaced by it.
 */
#include "metagame/screens/profile/PlayerProfileMenuViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/profile/PlayerProfileView.h"
#include "metagame/screens/settings/SettingsView.h"

namespace Tarsk::ViewModels {

PlayerProfileMenuViewModel::PlayerProfileMenuViewModel(std::shared_ptr<IContext> context)
    : TarskViewModel(std::move(context)) {
    auto gate = Parts::Gate(Context());
    // The handler keeps a bare `this`, so it must not run after this view model is destroyed.
    goToProfileCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, [this](std::shared_ptr<const void>) {
            auto profile = std::make_shared<PlayerProfileViewModel>(Context(), false);
            // The change of window is started here and the handler does not wait for it to finish.
            ChangeWindow<Views::PlayerProfileView>(std::move(profile)).Forget();
        });
    goToSettingsCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, [this](std::shared_ptr<const void>) {
            auto settings = std::make_shared<SettingsViewModel>(Context());
            ChangeWindow<Views::SettingsView>(std::move(settings)).Forget();
        });
}

} // namespace Tarsk::ViewModels

#pragma once
// The view model of the local settings window (controller, hand, sensitivity, sound and music), opened over the local main screen. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class LocalSettingsViewModel : public TarskWindowViewModel<> {
public:
    explicit LocalSettingsViewModel(std::shared_ptr<IContext> context) : TarskWindowViewModel<>(std::move(context)) {}
};

} // namespace Tarsk::ViewModels

#pragma once
// The settings screen. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class SettingsViewModel : public TarskWindowViewModel<> {
public:
    explicit SettingsViewModel(std::shared_ptr<IContext> context);
};

} // namespace Tarsk::ViewModels

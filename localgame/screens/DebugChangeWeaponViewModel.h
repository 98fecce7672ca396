#pragma once
// The view model of the weapon picker, opened over the local main screen. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class DebugChangeWeaponViewModel : public TarskWindowViewModel<> {
public:
    explicit DebugChangeWeaponViewModel(std::shared_ptr<IContext> context) : TarskWindowViewModel<>(std::move(context)) {}
};

} // namespace Tarsk::ViewModels

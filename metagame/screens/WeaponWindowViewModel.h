#pragma once
// The weapon window. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class WeaponWindowViewModel : public TarskWindowViewModel<> {
public:
    explicit WeaponWindowViewModel(std::shared_ptr<IContext> context);
};

} // namespace Tarsk::ViewModels

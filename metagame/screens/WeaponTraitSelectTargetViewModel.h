#pragma once
// The trait target choice. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class WeaponTraitSelectTargetViewModel : public TarskWindowViewModel<> {
public:
    explicit WeaponTraitSelectTargetViewModel(std::shared_ptr<IContext> context);
};

} // namespace Tarsk::ViewModels

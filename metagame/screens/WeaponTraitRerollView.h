#pragma once
#include "game/ui/TarskWindow.h"
#include "metagame/screens/WeaponTraitRerollViewModel.h"

namespace Tarsk::Views {

class WeaponTraitRerollView : public TarskWindow<ViewModels::WeaponTraitRerollViewModel> {
public:
    ENGINE_DERIVED_FIELDS(WeaponTraitRerollView, TarskWindow<ViewModels::WeaponTraitRerollViewModel>)
};

} // namespace Tarsk::Views

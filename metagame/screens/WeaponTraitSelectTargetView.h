#pragma once
// The trait target choice window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/WeaponTraitSelectTargetViewModel.h"

namespace Tarsk::Views {

class WeaponTraitSelectTargetView : public TarskWindow<ViewModels::WeaponTraitSelectTargetViewModel> {
public:
    ENGINE_DERIVED_FIELDS(WeaponTraitSelectTargetView, TarskWindow<ViewModels::WeaponTraitSelectTargetViewModel>)
};

} // namespace Tarsk::Views

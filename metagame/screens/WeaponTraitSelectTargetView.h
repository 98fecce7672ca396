#pragma once
// The trait target choice window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/WeaponTraitSelectTargetViewModel.h"

namespace Tarsk::Views {

class WeaponTraitSelectTargetView : public TarskWindow<ViewModels::WeaponTraitSelectTargetViewModel> {
public:
    ENGINE_DECLARE_FIELDS(WeaponTraitSelectTargetView)
};

} // namespace Tarsk::Views

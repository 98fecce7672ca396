/*
 * The trait reroll window type over WeaponTraitRerollViewModel, with no stored fields or bindings
 * of its own.
 */
#pragma once
#include "game/ui/TarskWindow.h"
#include "metagame/screens/WeaponTraitRerollViewModel.h"

namespace Tarsk::Views {

class WeaponTraitRerollView : public TarskWindow<ViewModels::WeaponTraitRerollViewModel> {
public:
    ENGINE_DECLARE_FIELDS(WeaponTraitRerollView)
};

} // namespace Tarsk::Views

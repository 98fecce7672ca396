#pragma once
// The window of the weapon picker.
#include "game/ui/TarskWindow.h"
#include "localgame/screens/DebugChangeWeaponViewModel.h"

namespace Tarsk::Views {

class DebugChangeWeaponView : public TarskWindow<ViewModels::DebugChangeWeaponViewModel> {
public:
    ENGINE_DERIVED_FIELDS(DebugChangeWeaponView, TarskWindow<ViewModels::DebugChangeWeaponViewModel>)
};

} // namespace Tarsk::Views

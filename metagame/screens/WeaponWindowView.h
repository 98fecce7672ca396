#pragma once
// The weapon window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/WeaponWindowViewModel.h"

namespace Tarsk::Views {

class WeaponWindowView : public TarskWindow<ViewModels::WeaponWindowViewModel> {
public:
    ENGINE_DECLARE_FIELDS(WeaponWindowView)
};

} // namespace Tarsk::Views

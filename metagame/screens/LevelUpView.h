/*
 * Binds the level-up window to its view model and declares no fields of its own.
 */
#pragma once
#include "game/ui/TarskWindow.h"
#include "metagame/screens/LevelUpViewModel.h"

namespace Tarsk::Views {

class LevelUpView : public TarskWindow<ViewModels::LevelUpViewModel> {
public:
    ENGINE_DERIVED_FIELDS(LevelUpView, TarskWindow<ViewModels::LevelUpViewModel>)
};

} // namespace Tarsk::Views

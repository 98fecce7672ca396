#pragma once
// The settings window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/SettingsViewModel.h"

namespace Tarsk::Views {

class SettingsView : public TarskWindow<ViewModels::SettingsViewModel> {
public:
    ENGINE_DECLARE_FIELDS(SettingsView)
};

} // namespace Tarsk::Views

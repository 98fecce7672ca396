#pragma once
// The window of the local settings window (controller, hand, sensitivity, sound and music).
#include "game/ui/TarskWindow.h"
#include "localgame/screens/LocalSettingsViewModel.h"

namespace Tarsk::Views {

class LocalSettingsView : public TarskWindow<ViewModels::LocalSettingsViewModel> {
public:
    ENGINE_DERIVED_FIELDS(LocalSettingsView, TarskWindow<ViewModels::LocalSettingsViewModel>)
};

} // namespace Tarsk::Views

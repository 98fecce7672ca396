#pragma once
// The main screen's window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/MainscreenViewModel.h"

namespace Tarsk::Views {

class MainscreenView : public TarskWindow<ViewModels::MainscreenViewModel> {
public:
    ENGINE_DERIVED_FIELDS(MainscreenView, TarskWindow<ViewModels::MainscreenViewModel>)
};

} // namespace Tarsk::Views

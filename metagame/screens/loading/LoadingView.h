#pragma once
// The loading window, shown while the sign-in runs. It binds nothing: what it shows is its asset.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/loading/LoadingViewModel.h"

namespace Tarsk::Views {

class LoadingView : public TarskWindow<ViewModels::LoadingViewModel> {
public:
    // The model the window shows (none before its set-up).
    const std::shared_ptr<ViewModels::LoadingViewModel>& Model() const { return this->viewModel; }

    ENGINE_DECLARE_FIELDS(LoadingView)
};

} // namespace Tarsk::Views

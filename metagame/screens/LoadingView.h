#pragma once
// The loading window, shown while the sign-in runs; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/LoadingViewModel.h"

namespace Tarsk::Views {

class LoadingView : public TarskWindow<ViewModels::LoadingViewModel> {
public:
    // The model the window shows (none before its set-up).
    const std::shared_ptr<ViewModels::LoadingViewModel>& Model() const { return this->viewModel; }

    ENGINE_DECLARE_FIELDS(LoadingView)
};

} // namespace Tarsk::Views

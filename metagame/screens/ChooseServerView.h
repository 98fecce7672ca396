#pragma once
// The development server-choice window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/ChooseServerViewModel.h"

namespace Tarsk::Views {

class ChooseServerView : public TarskWindow<ViewModels::ChooseServerViewModel> {
public:
    // The model the window shows (none before its set-up).
    const std::shared_ptr<ViewModels::ChooseServerViewModel>& Model() const { return this->viewModel; }

    ENGINE_DECLARE_FIELDS(ChooseServerView)
};

} // namespace Tarsk::Views

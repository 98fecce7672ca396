#pragma once
// The local main screen's window: the begin button fires the hunt command, the weapon panel the weapon
// picker, the lure panel follows the selected lure and the buff panel shows the buffs. Each control is
// optional.
#include "game/ui/MainscreenBuffView.h"
#include "game/ui/MainscreenLureView.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskWindow.h"
#include "localgame/screens/LocalMainscreenViewModel.h"

namespace Tarsk::Views {

class LocalMainscreenView : public TarskWindow<ViewModels::LocalMainscreenViewModel> {
public:
    Engine::Ref<TarskButton> beginMinigameButton;
    Engine::Ref<MainscreenLureView> lurePanel;
    Engine::Ref<TarskButton> weaponPanel;
    Engine::Ref<MainscreenBuffViewWrapper> buffs;

    // The view model it shows.
    const std::shared_ptr<ViewModels::LocalMainscreenViewModel>& Model() const { return this->viewModel; }

    ENGINE_DECLARE_FIELDS(LocalMainscreenView)

protected:
    void CreateBindings() override {
        TarskWindow<ViewModels::LocalMainscreenViewModel>::CreateBindings();
        const auto& vm = this->viewModel;
        if (beginMinigameButton) Bind().TarskButtonClick(beginMinigameButton, vm->BeginMinigameCommand());
        if (lurePanel) Bind().Setupable(lurePanel, vm->SelectedLure());
        if (weaponPanel) Bind().TarskButtonClick(weaponPanel, vm->GoToChangeWeaponWindowCommand());
        if (buffs && buffs->View()) Bind().Setupable(buffs->View(), vm->BuffsViewModel());
    }
};

} // namespace Tarsk::Views

#pragma once
// The level-up window: the level, the preview's visibility ("visible", "hidden"), the preview and the
// continue button.
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/levelup/LevelUpViewModel.h"
#include "metagame/screens/levelup/LevelUpNextView.h"

namespace Tarsk::Views {

class LevelUpView : public TarskWindow<ViewModels::LevelUpViewModel> {
public:
    ENGINE_DECLARE_FIELDS(LevelUpView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<StateSwitch::TarskStateSwitch> nextVisible;
    Engine::Ref<LevelUpNextView> nextView;
    Engine::Ref<Engine::Button> claimButton;

    // The view model it shows.
    const std::shared_ptr<ViewModels::LevelUpViewModel>& Model() const { return this->viewModel; }

protected:
    void CreateBindings() override {
        TarskWindow<ViewModels::LevelUpViewModel>::CreateBindings();
        const auto& vm = this->viewModel;
        Bind().Text(levelText, vm->Level());
        Bind().StateSwitch(nextVisible, vm->NextVisibleState());
        Bind().Setupable(nextView, vm->LevelUpNext());
        Bind().ButtonClick(claimButton, vm->ClaimCommand());
    }
};

} // namespace Tarsk::Views

/*
 * Declares the scene references of the top bar, which CreateBindings connects to the view model.
 */
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/TopBarViewModel.h"

namespace Tarsk::Views {

// Shows a top bar view model; every reference is expected to be set.
class TopBarView : public ViewModels::TarskViewElement<ViewModels::TopBarViewModel> {
public:
    TopBarView() = default;

    ENGINE_DECLARE_FIELDS(TopBarView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> softCurrency;
    Engine::Ref<Engine::TextLabel> hardCurrency;
    Engine::Ref<Engine::TextLabel> playerLevel;
    Engine::Ref<Engine::TextLabel> playerName;
    // Its click fires the view model's OpenPlayerProfileCommand.
    Engine::Ref<TarskButton> goToPlayerProfileButton;
    Engine::Ref<Engine::Image> playerAvatar;
    // Set up from PlayerLevelProgress, a float, while the playerLevel label shows the level as
    // text.
    Engine::Ref<ZEV::MVVM::AnimatedProgressBar> xpProgressBar;
    // Passes SC to the command it shares with hardCurrencyButton, which passes HC.
    Engine::Ref<TarskButton> softCurrencyButton;
    Engine::Ref<TarskButton> hardCurrencyButton;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views

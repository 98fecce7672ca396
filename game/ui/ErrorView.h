#pragma once
#include "engine/ui/TextLabel.h"
#include "game/ui/ErrorViewModel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskWindow.h"

namespace Tarsk::Views {

// Shows the error view model: its title and description, and the button that reloads the game.
class ErrorView : public TarskWindow<ViewModels::ErrorViewModel> {
public:
    ErrorView() = default;

    ENGINE_DECLARE_FIELDS(ErrorView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<TarskButton> okButton;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views

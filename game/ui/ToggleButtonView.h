#pragma once
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ToggleButtonViewModel.h"

namespace Tarsk::Views {

// The toggle's button fires the view model's command; its switch shows "On" or "Off".
class ToggleButtonView : public ViewModels::TarskViewElement<ViewModels::ToggleButtonViewModel> {
public:
    ToggleButtonView() = default;

    // Serialised.
    Engine::Ref<StateSwitch::TarskStateSwitch> toggledStateSwitch;
    Engine::Ref<TarskButton> button;

    ENGINE_DECLARE_FIELDS(ToggleButtonView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views

#pragma once
// A state's interactable flag of a TarskButton; setting it runs the button's state transition.
#include "game/ui/TarskButton.h"
#include "mvvm/stateswitch/BoolParameter.h"

namespace Tarsk::Views::StateSwitch {

class TarskButtonInteractableParameter : public ZEV::StateSwitch::BoolParameter<TarskButton> {
public:
    TarskButtonInteractableParameter() = default;
    ENGINE_DECLARE_FIELDS(TarskButtonInteractableParameter)

protected:
    void SetValue(bool value) override;
    bool GetValue() override;
};

} // namespace Tarsk::Views::StateSwitch

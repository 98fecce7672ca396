#pragma once
// A state's interactable flag of a TarskButton; setting it runs the button's state transition.
#include "game/ui/TarskButton.h"
#include "mvvm/stateswitch/BoolParameter.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Tarsk::Views::TarskButton, bool>;
extern template class ZEV::StateSwitch::BoolParameter<Tarsk::Views::TarskButton>;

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

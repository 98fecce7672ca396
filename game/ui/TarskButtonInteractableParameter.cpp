/*
 * Lets a state switch read and write a button's interactable flag through the button's own
 * accessors.
 */
#include "game/ui/TarskButtonInteractableParameter.h"

namespace Tarsk::Views::StateSwitch {

void TarskButtonInteractableParameter::SetValue(bool value) { target()->SetInteractable(value); }
// Reads the button's own flag rather than IsInteractable, so a block by a canvas group is not
// mistaken for the state's value.
bool TarskButtonInteractableParameter::GetValue() { return target()->interactable(); }

} // namespace Tarsk::Views::StateSwitch

// The stored fields of TarskButtonInteractableParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::StateSwitch::TarskButtonInteractableParameter,
                             ZEV::StateSwitch::BoolParameter<TarskButton>)

template class ZEV::StateSwitch::Parameter<Tarsk::Views::TarskButton, bool>;
template class ZEV::StateSwitch::BoolParameter<Tarsk::Views::TarskButton>;

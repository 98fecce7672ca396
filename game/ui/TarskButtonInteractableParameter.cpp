#include "game/ui/TarskButtonInteractableParameter.h"

namespace Tarsk::Views::StateSwitch {

void TarskButtonInteractableParameter::SetValue(bool value) { target()->SetInteractable(value); }
bool TarskButtonInteractableParameter::GetValue() { return target()->interactable(); }

} // namespace Tarsk::Views::StateSwitch

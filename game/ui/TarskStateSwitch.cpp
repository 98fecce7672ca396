#include "game/ui/TarskStateSwitch.h"

// The stored fields of TarskStateSwitch's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::StateSwitch::TarskStateSwitchData, DataBase)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::StateSwitch::TarskStateSwitch, SwitchBase)

#include "mvvm/stateswitch/DefaultStateSwitch.h"

// The stored fields of DefaultStateSwitch's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::DefaultStateSwitch, SwitchBase)

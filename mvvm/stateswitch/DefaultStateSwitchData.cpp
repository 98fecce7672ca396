#include "mvvm/stateswitch/DefaultStateSwitchData.h"

// The stored fields of DefaultStateSwitchData's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::DefaultStateSwitchData, DataBase)

#pragma once
#include "mvvm/stateswitch/DefaultStateSwitchData.h"
#include "mvvm/stateswitch/StateSwitch.h"

namespace ZEV::StateSwitch {

// The state switch over scene objects by name and the default parameter kinds.
class DefaultStateSwitch : public StateSwitch<DefaultStateSwitchData, DefaultTargetLibrary, DefaultParameterLibrary> {
public:
    DefaultStateSwitch() = default;
    using SwitchBase = StateSwitch<DefaultStateSwitchData, DefaultTargetLibrary, DefaultParameterLibrary>;
    ENGINE_DECLARE_FIELDS(DefaultStateSwitch)
};

} // namespace ZEV::StateSwitch

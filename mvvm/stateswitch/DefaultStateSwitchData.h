#pragma once
#include "mvvm/stateswitch/DefaultParameterLibrary.h"
#include "mvvm/stateswitch/DefaultTargetLibrary.h"
#include "mvvm/stateswitch/StateSwitchData.h"

namespace ZEV::StateSwitch {

// The stored description of the default switch.
class DefaultStateSwitchData : public StateSwitchData<DefaultTargetLibrary, DefaultParameterLibrary> {
public:
    DefaultStateSwitchData() = default;
    using DataBase = StateSwitchData<DefaultTargetLibrary, DefaultParameterLibrary>;
    ENGINE_DECLARE_FIELDS(DefaultStateSwitchData)
};

} // namespace ZEV::StateSwitch

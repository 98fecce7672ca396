#pragma once
// The one state switch of the game's views: scene objects by name and the game's parameter kinds.
#include "game/ui/TarskParameterLibrary.h"
#include "mvvm/stateswitch/DefaultTargetLibrary.h"
#include "mvvm/stateswitch/StateSwitch.h"
#include "mvvm/stateswitch/StateSwitchData.h"

namespace Tarsk::Views::StateSwitch {

// The stored states, targets and parameters of one switch.
class TarskStateSwitchData
    : public ZEV::StateSwitch::StateSwitchData<ZEV::StateSwitch::DefaultTargetLibrary, TarskParameterLibrary> {
public:
    TarskStateSwitchData() = default;
    using DataBase = ZEV::StateSwitch::StateSwitchData<ZEV::StateSwitch::DefaultTargetLibrary, TarskParameterLibrary>;
    ENGINE_DECLARE_FIELDS(TarskStateSwitchData)
};

class TarskStateSwitch : public ZEV::StateSwitch::StateSwitch<TarskStateSwitchData, ZEV::StateSwitch::DefaultTargetLibrary,
                                                              TarskParameterLibrary> {
public:
    TarskStateSwitch() = default;
    using SwitchBase =
        ZEV::StateSwitch::StateSwitch<TarskStateSwitchData, ZEV::StateSwitch::DefaultTargetLibrary, TarskParameterLibrary>;
    ENGINE_DECLARE_FIELDS(TarskStateSwitch)
};

} // namespace Tarsk::Views::StateSwitch

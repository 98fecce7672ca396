#pragma once
// The one state switch of the game's views: scene objects by name and the game's parameter kinds.
#include "game/ui/TarskParameterLibrary.h"
#include "mvvm/stateswitch/DefaultTargetLibrary.h"
#include "mvvm/stateswitch/StateSwitch.h"
#include "mvvm/stateswitch/StateSwitchData.h"

// Compiled once, in TarskStateSwitch.cpp: every view source names this switch, and each would compile
// its whole template otherwise.
extern template class ZEV::StateSwitch::StateSwitchData<ZEV::StateSwitch::DefaultTargetLibrary,
                                                        Tarsk::Views::StateSwitch::TarskParameterLibrary>;

namespace Tarsk::Views::StateSwitch {

// The stored states, targets and parameters of one switch.
class TarskStateSwitchData
    : public ZEV::StateSwitch::StateSwitchData<ZEV::StateSwitch::DefaultTargetLibrary, TarskParameterLibrary> {
public:
    TarskStateSwitchData();
    ~TarskStateSwitchData() override;
    using DataBase = ZEV::StateSwitch::StateSwitchData<ZEV::StateSwitch::DefaultTargetLibrary, TarskParameterLibrary>;
    ENGINE_DECLARE_FIELDS(TarskStateSwitchData)
};

} // namespace Tarsk::Views::StateSwitch

extern template class ZEV::StateSwitch::StateSwitch<Tarsk::Views::StateSwitch::TarskStateSwitchData,
                                                    ZEV::StateSwitch::DefaultTargetLibrary,
                                                    Tarsk::Views::StateSwitch::TarskParameterLibrary>;

namespace Tarsk::Views::StateSwitch {

class TarskStateSwitch : public ZEV::StateSwitch::StateSwitch<TarskStateSwitchData, ZEV::StateSwitch::DefaultTargetLibrary,
                                                              TarskParameterLibrary> {
public:
    TarskStateSwitch();
    ~TarskStateSwitch() override;
    using SwitchBase =
        ZEV::StateSwitch::StateSwitch<TarskStateSwitchData, ZEV::StateSwitch::DefaultTargetLibrary, TarskParameterLibrary>;
    ENGINE_DECLARE_FIELDS(TarskStateSwitch)
};

} // namespace Tarsk::Views::StateSwitch

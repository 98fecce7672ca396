/*
 * Emits the code of the state switch and switch data templates for the game's parameter library,
 * answering the header's extern template declarations, and defines the stored fields of the two
 * classes derived from them. A change to the template arguments must be made in the header and
 * here alike, or the declarations and instantiations no longer match.
 */
#include "game/ui/TarskStateSwitch.h"

// The stored fields of TarskStateSwitch's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::StateSwitch::TarskStateSwitchData, DataBase)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::StateSwitch::TarskStateSwitch, SwitchBase)

template class ZEV::StateSwitch::StateSwitchData<ZEV::StateSwitch::DefaultTargetLibrary,
                                                 Tarsk::Views::StateSwitch::TarskParameterLibrary>;
template class ZEV::StateSwitch::StateSwitch<Tarsk::Views::StateSwitch::TarskStateSwitchData,
                                             ZEV::StateSwitch::DefaultTargetLibrary,
                                             Tarsk::Views::StateSwitch::TarskParameterLibrary>;

namespace Tarsk::Views::StateSwitch {
// Defaulted here, not in the header, so sources that include the header only refer to these
// bodies.
TarskStateSwitchData::TarskStateSwitchData() = default;
TarskStateSwitchData::~TarskStateSwitchData() = default;
TarskStateSwitch::TarskStateSwitch() = default;
TarskStateSwitch::~TarskStateSwitch() = default;
} // namespace Tarsk::Views::StateSwitch

#pragma once
// Dispatched after a weapon trait was unlocked or rerolled: weapon id, trait id, prey id (none when the
// trait was not taken for a prey).
#include <optional>
#include <string>

#include "game/context/Signal.h"

namespace Tarsk::Systems {

class WeaponTraitUnlockedSignal
    : public Code::Signals::Signal<std::string, std::string, std::optional<std::string>> {};

class WeaponTraitRerolledSignal
    : public Code::Signals::Signal<std::string, std::string, std::optional<std::string>> {};

} // namespace Tarsk::Systems

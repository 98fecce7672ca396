#pragma once
#include "game/context/Signal.h"

namespace Tarsk::Systems {

// Dispatched by the time system once a second.
class SecondPassed : public Code::Signals::Signal<> {};

} // namespace Tarsk::Systems

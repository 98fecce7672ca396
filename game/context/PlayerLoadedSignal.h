#pragma once
#include "game/context/Signal.h"

namespace Tarsk::Systems {

// Dispatched by the player system once the player is loaded.
class PlayerLoadedSignal : public Code::Signals::Signal<> {};

} // namespace Tarsk::Systems

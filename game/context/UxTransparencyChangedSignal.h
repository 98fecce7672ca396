#pragma once
#include "game/context/Signal.h"

namespace Tarsk::Systems {

// Dispatched by the window system with the new transparency state.
class UxTransparencyChangedSignal : public Code::Signals::Signal<bool> {};

} // namespace Tarsk::Systems

#pragma once
#include "game/context/Signal.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

// A level-up notice from the backend (or a simulator), as it arrived.
class LevelUpSignal : public Code::Signals::Signal<::LevelUpInfo> {};

} // namespace Tarsk::Systems

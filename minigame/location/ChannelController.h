#pragma once
// One channel (lane end) a rushing prey can hold. Its behaviour comes with the channel system.
#include "engine/scene/Behaviour.h"

namespace Tarsk::Controllers {

class ChannelController : public Engine::Behaviour {
public:
    ENGINE_DERIVED_FIELDS(ChannelController, Engine::Behaviour)
};

} // namespace Tarsk::Controllers

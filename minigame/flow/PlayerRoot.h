#pragma once
// Marks the player's scene object. It has no steps of its own: its start and per-frame steps are the
// base's, which do nothing (the base's per-frame step also takes it out of the frame passes).
#include "engine/scene/Behaviour.h"

namespace Tarsk {

class PlayerRoot : public Engine::Behaviour {
public:
    ENGINE_DECLARE_FIELDS(PlayerRoot)
};

} // namespace Tarsk

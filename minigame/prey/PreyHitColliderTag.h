#pragma once
// Marks the objects of a prey whose colliders take hits.
#include "engine/scene/Behaviour.h"

namespace Tarsk::Controllers {

class PreyHitColliderTag : public Engine::Behaviour {
public:
    ENGINE_DECLARE_FIELDS(PreyHitColliderTag)
};

} // namespace Tarsk::Controllers

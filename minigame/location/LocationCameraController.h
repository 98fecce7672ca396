#pragma once
// The location's camera rig; the prey turn towards it. Its behaviour comes with the location camera.
#include "engine/scene/Behaviour.h"
#include "game/context/ISystem.h"

namespace Tarsk::Controllers {

class LocationCameraController : public Engine::Behaviour, public virtual Systems::ISystem {
public:
    ENGINE_DERIVED_FIELDS(LocationCameraController, Engine::Behaviour)
};

} // namespace Tarsk::Controllers

#pragma once
// The lighting presets of a location scene; its members come with the lighting system.
#include "engine/scene/Behaviour.h"
#include "game/context/ISystem.h"

namespace Tarsk::Controllers {

class LightingData : public Engine::Behaviour, public virtual Systems::ISystem {
public:
    ENGINE_DERIVED_FIELDS(LightingData, Engine::Behaviour)
};

} // namespace Tarsk::Controllers

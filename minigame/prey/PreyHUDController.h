#pragma once
// The prey's marker above its head. Only the radar's inspected look is wired so far; both calls do
// nothing yet.
#include "engine/scene/Behaviour.h"

namespace Tarsk::Controllers {

class PreyHUDController : public Engine::Behaviour {
public:
    virtual void SetRadarInspected() {}
    virtual void SetNotRadarInspected() {}

    ENGINE_DERIVED_FIELDS(PreyHUDController, Engine::Behaviour)
};

} // namespace Tarsk::Controllers

#include "minigame/flow/PlayerRoot.h"

// The stored fields of PlayerRoot's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::PlayerRoot, Engine::Behaviour)

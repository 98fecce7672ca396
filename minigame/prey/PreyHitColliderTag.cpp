#include "minigame/prey/PreyHitColliderTag.h"

// The stored fields of PreyHitColliderTag's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::PreyHitColliderTag, Engine::Behaviour)

#include "game/ui/SmallZombieIconView.h"

// The stored fields of SmallZombieIconView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::SmallZombieIconView, Engine::UIBehaviour, icon)

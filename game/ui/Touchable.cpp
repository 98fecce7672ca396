#include "game/ui/Touchable.h"

// The stored fields of Touchable's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Utils::Touchable, Engine::PlainText)

#include "ui/forms/PrefabSwapper.h"

// The stored fields of PrefabSwapper's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::PrefabSwapper, Engine::Behaviour, compatibleSkins)

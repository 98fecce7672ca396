#include "quality/samples/layout.h"

// The stored fields of layout's types.
ENGINE_DEFINE_DERIVED_FIELDS(::layout, Engine::Behaviour)

#include "engine/ui/CanvasRenderer.h"

// The stored fields of CanvasRenderer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CanvasRenderer, Component)

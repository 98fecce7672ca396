#include "engine/ui/VertexGradient.h"

// The stored fields of VertexGradient's types.
ENGINE_DEFINE_FIELDS(::Engine::VertexGradient, topLeft, topRight, bottomLeft, bottomRight)

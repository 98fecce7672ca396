#include "engine/effects/ParticleSystemRenderer.h"

// The stored fields of ParticleSystemRenderer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::ParticleSystemRenderer, Renderer)

#pragma once
// The renderer of a particle system (its material is what effects fade); nothing is drawn.
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ENGINE_DECLARE_FIELDS(ParticleSystemRenderer)
};

} // namespace Engine

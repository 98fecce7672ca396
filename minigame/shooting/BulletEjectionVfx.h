#pragma once
// The spent case leaving the weapon: the scene's event bindings call ShotFired at each shot.
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

class BulletEjectionVfx : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ParticleSystem> bulletEjectionParticles;

    // Emits one particle.
    void ShotFired();

    ENGINE_DECLARE_FIELDS(BulletEjectionVfx)
};

#include "minigame/shooting/BulletEjectionVfx.h"

void BulletEjectionVfx::ShotFired() {
    if (bulletEjectionParticles) bulletEjectionParticles->Emit(1);
}

// The stored fields of BulletEjectionVfx's types.
ENGINE_DEFINE_DERIVED_FIELDS(::BulletEjectionVfx, Engine::Behaviour, bulletEjectionParticles)

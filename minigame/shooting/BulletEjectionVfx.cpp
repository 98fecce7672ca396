#include "minigame/shooting/BulletEjectionVfx.h"

void BulletEjectionVfx::ShotFired() {
    if (bulletEjectionParticles) bulletEjectionParticles->Emit(1);
}

/*
 * Maps the enabled state of the base handler onto playback: enabling plays the particle system,
 * disabling clears and stops it, and the state read back is whether it is playing, not a stored
 * flag.
 */
#include "quality/ParticleSystemVisibilityQuality.h"

namespace ZEV::Rendering::Quality {

void ParticleSystemVisibilityQuality::SetComponentEnabled(bool e) {
    if (e) {
        component->Play(withChildren);
        return;
    }
    component->Clear(true);
    component->Stop(withChildren);
}

bool ParticleSystemVisibilityQuality::GetComponentEnabled() { return component->isPlaying(); }

} // namespace ZEV::Rendering::Quality

// The stored fields of ParticleSystemVisibilityQuality's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::ParticleSystemVisibilityQuality,
                             ComponentEnabledQualityHandler<Engine::ParticleSystem>, withChildren)

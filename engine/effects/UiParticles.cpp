/*
 * Counts each Play and Stop request, then forwards it to the systems found in the hierarchy;
 * isPlaying asks those systems afresh.
 */
#include "engine/effects/UiParticles.h"

namespace Engine {

void UiParticles::Play() {
    ++playCount_;
    // False, since the search already reaches the child systems.
    for (auto& system : GetComponentsInChildren<ParticleSystem>(true))
        system->Play(false);
}

void UiParticles::Stop() {
    ++stopCount_;
    for (auto& system : GetComponentsInChildren<ParticleSystem>(true))
        system->Stop(false);
}

bool UiParticles::isPlaying() const {
    for (auto& system : GetComponentsInChildren<ParticleSystem>(true))
        if (system->isPlaying()) return true;
    return false;
}

} // namespace Engine

// The stored fields of UiParticles's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::UiParticles, Behaviour)

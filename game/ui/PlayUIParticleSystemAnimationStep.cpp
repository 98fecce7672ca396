/*
 * Ties a UI particle system to the start and end of a sequence step, calling the base step first
 * in both. A missing particle system is tolerated throughout.
 */
#include "game/ui/PlayUIParticleSystemAnimationStep.h"


namespace Tarsk::Utils {

// Index 2 with a scene object named Sparks gives "2. Play Sparks UI particle system"; without a
// particle system the name reads "NULL".
std::string PlayUIParticleSystemAnimationStep::GetDisplayName(int index) const {
    std::string text = std::to_string(index);
    text += ". Play ";
    text += particleSystem ? particleSystem->sceneObject()->name() : std::string("NULL");
    text += " UI particle system";
    return text;
}

void PlayUIParticleSystemAnimationStep::SetTarget(const Engine::Ref<Engine::Object>& newTarget) {
    particleSystem = newTarget.Cast<Engine::UiParticles>();
}

void PlayUIParticleSystemAnimationStep::Play() {
    Engine::SequenceStep::Play();
    if (particleSystem) particleSystem->Play();
}

void PlayUIParticleSystemAnimationStep::StepFinished() {
    Engine::SequenceStep::StepFinished();
    // With the flag off, the particle system is left as it is.
    if (stopEmittingWhenOver && particleSystem) particleSystem->Stop();
}

} // namespace Tarsk::Utils

// The stored fields of PlayUIParticleSystemAnimationStep's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Utils::PlayUIParticleSystemAnimationStep, Engine::SequenceStep, particleSystem,
                             duration, stopEmittingWhenOver)

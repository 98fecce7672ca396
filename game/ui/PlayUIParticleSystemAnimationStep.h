#pragma once
// A sequence step that plays a UI particle system when it starts and, with stopEmittingWhenOver,
// stops it when it ends.
#include <string>

#include "engine/animation/SequenceStep.h"
#include "engine/effects/UiParticles.h"

namespace Tarsk::Utils {

class PlayUIParticleSystemAnimationStep : public Engine::SequenceStep {
public:
    PlayUIParticleSystemAnimationStep() = default;

    // Serialised.
    Engine::Ref<Engine::UiParticles> particleSystem;
    float duration = 1;
    bool stopEmittingWhenOver = false;

    float Duration() const override { return duration; }
    std::string DisplayName() const override { return "Play UI Particle System"; }
    std::string GetDisplayName(int index) const override;
    bool CanBePlayed() const override { return static_cast<bool>(particleSystem); }
    Engine::Ref<Engine::Object> Target() const override { return particleSystem; }
    void SetTarget(const Engine::Ref<Engine::Object>& newTarget) override;

    void Play() override;
    void StepFinished() override;
    void Complete() override {}
    void Kill() override {}

    ENGINE_DECLARE_FIELDS(PlayUIParticleSystemAnimationStep)
};

} // namespace Tarsk::Utils

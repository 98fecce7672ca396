#pragma once
// The fade of a swarm's particle effect when the swarm dies, and its reset for the next hunt.
#include <vector>

#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Tarsk::Controllers {

class ISwarmVfxFade {
public:
    virtual ~ISwarmVfxFade() = default;
    virtual void Fade() = 0;
    virtual void Reset() = 0;
};

class FlySwarmVfxFade : public Engine::Behaviour, public ISwarmVfxFade {
public:
    float timeToFade = 3;

    // Each renderer's material colour to alpha 0 over timeToFade seconds, its colour kept.
    void Fade() override;
    // The recorded alphas back at once.
    void Reset() override;

    const std::vector<Engine::Ref<Engine::ParticleSystemRenderer>>& ParticleSystems() const { return particleSystems; }

    ENGINE_DECLARE_FIELDS(FlySwarmVfxFade)

protected:
    // Collects the particle renderers among the children and records their alphas.
    void Awake() override;

private:
    void StopFading();

    std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> particleSystems;
    std::vector<float> particleSystemsStartingAlphas;
    std::vector<Engine::Tween> fades;
};

} // namespace Tarsk::Controllers

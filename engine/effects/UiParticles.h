#pragma once
// Particles shown on the UI: plays and stops the particle systems of its object and its children.
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class UiParticles : public Behaviour {
public:
    UiParticles() = default;

    void Play();
    void Stop();
    // While any of the systems plays.
    bool isPlaying() const;

    int playCount() const { return playCount_; }
    int stopCount() const { return stopCount_; }

    ENGINE_DECLARE_FIELDS(UiParticles)

private:
    int playCount_ = 0;
    int stopCount_ = 0;
};

} // namespace Engine

#pragma once
// A particle system as a deterministic record: particles are counted, not drawn. Systems step in
// the Update phase (frame hook order 300, after the animators) by the scaled delta, or the unscaled
// one with main().useUnscaledTime. Emission carries fractions of rateOverTime from frame to frame,
// Emit(n) adds n at once, every particle lives exactly startLifetime, and a system that does not loop
// stops emitting after duration.
//
// States: playing (emitting, or holding the particles of a run that has not been stopped), stopping
// (Stop without clearing: no emission, particles live on) and stopped (no emission, no particle).
// With stopAction Callback, OnParticleSystemStopped goes once to the enabled handlers on the object
// at the moment the system becomes stopped after a run; inside Stop when it clears at once.
// A particle system is a behaviour here so that playOnAwake can play at its first enable.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {

class IParticleSystemStoppedHandler {
public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Callback = 3 };

struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    ENGINE_DECLARE_FIELDS(ParticleMainModule)
};

struct ParticleEmissionModule {
    float rateOverTime = 10;
    ENGINE_DECLARE_FIELDS(ParticleEmissionModule)
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    ParticleMainModule& main() { return main_; }
    const ParticleMainModule& main() const { return main_; }
    ParticleEmissionModule& emission() { return emission_; }
    const ParticleEmissionModule& emission() const { return emission_; }

    // withChildren reaches the systems of the children too, depth first (inactive ones included).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return stopped_; }
    int particleCount() const { return static_cast<int>(births_.size() - head_); }
    // Seconds into the current cycle.
    float time() const;

    ENGINE_DECLARE_FIELDS(ParticleSystem)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct ParticleRuntime;
    std::vector<ParticleSystem*> Systems(bool withChildren);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void Advance(double dt);
    void Expire();
    void CheckStopped();

    ParticleMainModule main_;
    ParticleEmissionModule emission_;

    bool playing_ = false;
    bool emitting_ = false;
    bool stopped_ = true;
    bool enabledOnce_ = false;
    double clock_ = 0;     // seconds since Play
    double emitClock_ = 0; // seconds of emission since Play (stops at duration without loop)
    long long emittedByRate_ = 0;
    std::vector<double> births_; // birth times on clock_; [head_, end) are alive (a ring without wrap)
    std::size_t head_ = 0;
};

} // namespace Engine

#pragma once
// The death effect of a prey, a child of the prey: the dissolve trigger, then after a delay the prey
// sinks straight down along a curve. The curve's value, not the elapsed time, ends the sinking: a
// curve that never reaches 1 keeps the prey at its last point until the prey is released.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tarsk::Controllers {

class PreyController;

class DeathVFX : public Engine::Behaviour {
public:
    float sinkingDurationInSeconds = 2;
    float delayBeforeSinkingInSeconds = 4;
    float sinkDistance = 2.5f;
    Engine::AnimationCurve sinkingDownCurve;

    // Sets "Dissolve" and starts the sinking; cts ends it.
    void OnDie(const std::shared_ptr<Engine::CancellationTokenSource>& cts);
    void Reset();

    const Engine::Ref<PreyController>& PreyControllerRef() const { return preyController; }

    ENGINE_DECLARE_FIELDS(DeathVFX)

protected:
    void Awake() override;

private:
    static Engine::Task<> Sink(Engine::Ref<DeathVFX> self, Engine::CancellationToken token);

    Engine::Ref<PreyController> preyController;
    Engine::Ref<Engine::Animator> deathParticlesAnimation;
    int deathParticlesTriggerHash = Engine::Animator::StringToHash("Dissolve");
};

} // namespace Tarsk::Controllers

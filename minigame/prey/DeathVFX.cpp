/*
 * Plays a prey's dissolve and then lowers the prey itself through its controller. Awake finds the
 * controller and animator, OnDie starts the detached Sink task, and Reset rewinds the animator
 * without stopping that task; cancelling the source given to OnDie does.
 */
#include "minigame/prey/DeathVFX.h"

#include <chrono>

#include "engine/math/Mathf.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "minigame/prey/PreyController.h"

namespace Tarsk::Controllers {

void DeathVFX::Awake() {
    preyController = GetComponentInParent<PreyController>(true);
    deathParticlesAnimation = GetComponent<Engine::Animator>();
}

void DeathVFX::OnDie(const std::shared_ptr<Engine::CancellationTokenSource>& cts) {
    if (deathParticlesAnimation) deathParticlesAnimation->SetTrigger(deathParticlesTriggerHash);
    // Without a source the task gets a default token, so nothing can cancel the sinking.
    Sink(Engine::Ref<DeathVFX>(this), cts ? cts->Token() : Engine::CancellationToken()).Forget();
}

void DeathVFX::Reset() {
    if (!deathParticlesAnimation) return;
    deathParticlesAnimation->Rebind();
    deathParticlesAnimation->Update(0);
}

Engine::Task<> DeathVFX::Sink(Engine::Ref<DeathVFX> self, Engine::CancellationToken token) {
    Engine::Task<> delay = Engine::Delay(std::chrono::milliseconds(static_cast<long long>(self->delayBeforeSinkingInSeconds * 1000.0f)),
                                         Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
    co_await delay;
    // The effect or its prey may have gone during the delay.
    if (!self || !self->preyController) co_return;
    // Read after the delay, so the sinking starts from wherever the prey is by then.
    const Engine::Vector3 start = self->preyController->Position();
    const Engine::Vector3 end = start + Engine::Vector3::down() * self->sinkDistance;
    const float t0 = Engine::Time::time();
    Engine::FrameWait endOfFrame(Engine::PlayerLoopTiming::EndOfFrame, token);
    while (!token.IsCancellationRequested() && self && self->preyController) {
        const float c = self->sinkingDownCurve.Evaluate((Engine::Time::time() - t0) / self->sinkingDurationInSeconds);
        // With the default distance of 2.5, a curve value of 0.4 puts the prey 1 below its start.
        // The clamp keeps a curve that overshoots from pushing it past the end point.
        self->preyController->DeathVfxSinkIntoGround(start + (end - start) * Engine::Mathf::Clamp01(c));
        if (c >= 1) co_return;
        co_await endOfFrame;
    }
}

} // namespace Tarsk::Controllers

// The stored fields of DeathVFX's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::DeathVFX, Engine::Behaviour, sinkingDurationInSeconds,
                             delayBeforeSinkingInSeconds, sinkDistance, sinkingDownCurve)

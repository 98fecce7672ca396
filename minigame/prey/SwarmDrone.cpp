/*
 * Moves one drone around the transform it follows, and away from it for an attack. Setup places
 * the drone on its target and draws its starting phases; after that Update picks one of two
 * movement styles each frame. Attack is a coroutine that spans several frames and holds
 * currentlyAttacking on, which keeps Update from moving the same transform. Die stops Update
 * through the dead flag, which stays set until the next Setup.
 */
#include "minigame/prey/SwarmDrone.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tasks/FrameWait.h"
#include "engine/time/Time.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/prey/PreyAnimationParameters.h"

namespace Tarsk::Controllers {

using Params = PreyAnimationParameters;

namespace {
constexpr float kTwoPi = 6.2831855f;
// The steering drone aims this far above or below its core, drawn anew every frame.
constexpr float kSteeringJitter = 4;

// Brings a phase back into one turn, as a float that kept growing would lose the precision the
// sine needs. 7 becomes about 0.717 and, since fmod keeps the sign, -1 becomes about 5.283.
float Wrap(float phase) {
    float wrapped = std::fmod(phase, kTwoPi);
    if (wrapped < 0) wrapped += kTwoPi;
    return wrapped;
}
} // namespace

void SwarmDrone::Setup(float droneRange, float droneSpeed, Engine::Ref<Engine::Transform> target,
                       std::shared_ptr<Systems::HuntRandom> huntRandom) {
    range = droneRange;
    speed = droneSpeed;
    followTarget = std::move(target);
    random = std::move(huntRandom);
    if (followTarget) transform()->SetPosition(followTarget->position());
    if (random) {
        // Each axis draws its own starting phase, so drones set up together do not move as one.
        sinXRate = random->Range(0.0f, kTwoPi);
        sinYRate = random->Range(0.0f, kTwoPi);
        sinZRate = random->Range(0.0f, kTwoPi);
    }
    currentlyAttacking = false;
    dead = false;
    if (animation && random) animation->SetFloat(Params::CycleOffset, random->Range(0.0f, 1.0f));
}

void SwarmDrone::SetIdleAnim() {
    if (animation) animation->SetInteger(Params::MovingStateParam, Params::Idle);
}

void SwarmDrone::SetWalkAnim() {
    if (animation) animation->SetInteger(Params::MovingStateParam, Params::Walk);
}

void SwarmDrone::SetRushAnim() {
    if (!animation) return;
    if (random) animation->SetFloat(Params::RunBlend, static_cast<float>(random->Range(0, 2)));
    animation->SetInteger(Params::MovingStateParam, Params::Run);
}

void SwarmDrone::SetAlertAnim() {
    // Taken before the animator check: this time shapes the orbit even on a drone without an
    // animator.
    alertAnimationPunchStart = Engine::Time::time();
    if (!animation) return;
    animation->SetInteger(Params::MovingStateParam, Params::Idle);
    animation->SetTrigger(Params::ScreamParam);
}

void SwarmDrone::PunchTravelPathForAlert() { alertAnimationPunchStart = Engine::Time::time(); }

Engine::Task<> SwarmDrone::Attack(Engine::CancellationToken token, Engine::Vector3 worldPos, float timeToGetThere) {
    Engine::Ref<SwarmDrone> self = Engine::Ref<SwarmDrone>::FromObject(this);
    Engine::Ref<Engine::Animator> animator = animation;
    if (animator) animator->SetBool(Params::AttackParam, true);
    currentlyAttacking = true;
    float left = timeToGetThere;
    const Engine::Vector3 start = transform()->position();
    // The loop reads the token itself, so a cancelled flight ends quietly where it is.
    Engine::FrameWait endOfFrame(Engine::PlayerLoopTiming::EndOfFrame);
    while (!token.IsCancellationRequested()) {
        left -= Engine::Time::deltaTime();
        // With 0.5 seconds left of a 2 second flight, t is 0.75. A flight time of zero gives 1, so
        // the drone arrives in the first pass without waiting.
        const float t = timeToGetThere > 0 ? Engine::Mathf::Clamp01(1 - left / timeToGetThere) : 1.0f;
        self->transform()->SetPosition(start + (worldPos - start) * t);
        if (left <= 0) break;
        co_await endOfFrame;
        // The drone may be destroyed during the wait; its members must not be touched then.
        if (!self) co_return;
    }
    if (animator) animator->SetBool(Params::AttackParam, false);
    currentlyAttacking = false;
}

void SwarmDrone::Die() {
    dead = true;
    if (animation) animation->SetBool(Params::DeadParam, true);
}

void SwarmDrone::ResetAnimation() {
    if (!animation) return;
    animation->SetBool(Params::DeadParam, false);
    animation->Rebind();
}

void SwarmDrone::Update() {
    if (currentlyAttacking || dead || !followTarget) return;
    const float dt = Engine::Time::deltaTime();
    if (swarmingType == SwarmType::SinWave)
        MoveSinWave(dt);
    else
        MoveSteering(dt);
}

void SwarmDrone::MoveSinWave(float dt) {
    sinXRate = Wrap(sinXRate + sinXRateModifier * dt);
    sinYRate = Wrap(sinYRate + sinYRateModifier * dt);
    sinZRate = Wrap(sinZRate + sinZRateModifier * dt);
    Engine::Vector3 offset(std::sin(sinXRate) * range, std::cos(sinYRate) * range, std::sin(sinZRate) * range);
    const float elapsed = Engine::Time::time() - alertAnimationPunchStart;
    // Half a second into a 2 second alert the curve is read at 0.25. Before the first alert the
    // start time is minus infinity, so elapsed is infinite and the orbit keeps its plain size.
    if (elapsed <= alertAnimationPunchDuration && alertAnimationPunchDuration > 0)
        offset = offset * AlertAnimationPunchCurve.Evaluate(elapsed / alertAnimationPunchDuration);
    const auto placement = transform();
    // Closes a share of the gap, not a fixed distance: speed 2 in a 0.02 second frame covers 4% of
    // it. The clamp keeps a long frame from overshooting.
    placement->SetPosition(Engine::Vector3::Lerp(placement->position(), followTarget->position() + offset,
                                                 Engine::Mathf::Clamp01(speed * dt)));
    placement->SetRotation(followTarget->rotation());
}

void SwarmDrone::MoveSteering(float dt) {
    const auto placement = transform();
    placement->SetPosition(placement->position() + placement->forward() * (speed * dt));
    const float jitter = random ? random->Range(-kSteeringJitter, kSteeringJitter) : 0.0f;
    const Engine::Vector3 aim = followTarget->position() + Engine::Vector3::up() * jitter - placement->position();
    // An aim of almost no length gives no direction to look along, so the heading stays as it is.
    if (aim.sqrMagnitude() < 1e-12f) return;
    // The squared distance is set against the range itself: the authored ranges were tuned on it.
    const float squared = (followTarget->position() - placement->position()).sqrMagnitude();
    // With the default settings, 10 units from the core in a 0.02 second frame, this is 0.02 * 1 *
    // |100 - 15| / 1 = 1.7 degrees. It falls to zero where the squared distance equals the range,
    // about 3.87 units out for 15, and rises again closer in.
    const float maxDegrees = dt * maxRotationSpeed * std::fabs((squared - range) / distanceTolerance);
    placement->SetRotation(
        Engine::Quaternion::RotateTowards(placement->rotation(), Engine::Quaternion::LookRotation(aim), maxDegrees));
}

} // namespace Tarsk::Controllers

// The stored fields of SwarmDrone's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::SwarmDrone, Engine::Behaviour, swarmingType, followTarget, animation,
                             range, speed, distanceTolerance, maxRotationSpeed, sinXRateModifier, sinYRateModifier,
                             sinZRateModifier, AlertAnimationPunchCurve, alertAnimationPunchDuration)

#pragma once
// One drone of a swarm: it orbits its core on three sine phases or steers around it, and flies to the
// barrier when the swarm sends it. Every draw comes from the hunt's random source given at set-up.
#include <limits>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tarsk::Systems {
class HuntRandom;
}

namespace Tarsk::Controllers {

enum class SwarmType { Steering = 0, SinWave = 1 };

class SwarmDrone : public Engine::Behaviour {
public:
    // Settings.
    SwarmType swarmingType = SwarmType::SinWave;
    Engine::Ref<Engine::Transform> followTarget;
    Engine::Ref<Engine::Animator> animation;
    // Orbit radius (sine wave), or the distance reference of the turn rate (steering).
    float range = 15;
    float speed = 2;
    float distanceTolerance = 1;
    // Degrees per second per unit of the turn rate.
    float maxRotationSpeed = 1;
    float sinXRateModifier = 2;
    float sinYRateModifier = 0.5f;
    float sinZRateModifier = 1.2f;
    // The orbit radius factor over the alert time.
    Engine::AnimationCurve AlertAnimationPunchCurve;
    float alertAnimationPunchDuration = 2;

    void Setup(float range, float speed, Engine::Ref<Engine::Transform> followTarget,
               std::shared_ptr<Systems::HuntRandom> random);
    void SetIdleAnim();
    void SetWalkAnim();
    void SetRushAnim();
    void SetAlertAnim();
    // An animation event: the alert shaping starts again.
    void PunchTravelPathForAlert();
    // Flies from where it is to `worldPos` in `timeToGetThere` seconds of game time; a cancelled
    // flight stops where it is. "Attack" is on for the flight.
    Engine::Task<> Attack(Engine::CancellationToken token, Engine::Vector3 worldPos, float timeToGetThere);
    void Die();
    void ResetAnimation();

    bool IsAttacking() const { return currentlyAttacking; }
    bool IsDead() const { return dead; }
    float SinXRate() const { return sinXRate; }
    float SinYRate() const { return sinYRate; }
    float SinZRate() const { return sinZRate; }
    float AlertAnimationPunchStart() const { return alertAnimationPunchStart; }

    ENGINE_DECLARE_FIELDS(SwarmDrone)

protected:
    void Update() override;

private:
    void MoveSinWave(float dt);
    void MoveSteering(float dt);

    float alertAnimationPunchStart = -std::numeric_limits<float>::infinity();
    float sinXRate = 0;
    float sinYRate = 0;
    float sinZRate = 0;
    bool currentlyAttacking = false;
    bool dead = false;
    std::shared_ptr<Systems::HuntRandom> random;
};

ENGINE_ENUM_NAMES(SwarmType, Steering, SinWave)

} // namespace Tarsk::Controllers

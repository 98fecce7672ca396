/*
 * Names the animator parameters and move-state values that PreyController writes to drive a prey's
 * animations. Each id is hashed from its string once, so the string has to match the parameter in
 * the state machine exactly, and the header can be included widely because its inline members
 * share one copy.
 */
#pragma once
// The animation parameters every prey's state machine carries, addressed by the id the animator
// derives from each name.
#include "engine/animation/Animator.h"

namespace Tarsk::Controllers {

struct PreyAnimationParameters {
    // Values of "MoveState".
    static constexpr int Idle = 0;
    static constexpr int Walk = 1;
    static constexpr int Run = 2;
    // PreyController rolls its blend variants with a literal Range(0, 2), giving 0 or 1, so a
    // change to these counts needs the same change there.
    static constexpr int NumOfIdleStates = 2;
    static constexpr int NumOfRunStates = 2;

    static inline const int MovingStateParam = Engine::Animator::StringToHash("MoveState");
    static inline const int MovementSpeedParam = Engine::Animator::StringToHash("MovementSpeedMultiplier");
    static inline const int CycleOffset = Engine::Animator::StringToHash("Offset");
    static inline const int AttackParam = Engine::Animator::StringToHash("Attack");
    static inline const int DeadParam = Engine::Animator::StringToHash("Dead");
    static inline const int ScreamParam = Engine::Animator::StringToHash("Scream");
    // The trigger below starts the stun animation once, while this bool stays true until the
    // controller's stun timer ends.
    static inline const int IsStunnedBool = Engine::Animator::StringToHash("IsStunned");
    static inline const int StartStunTrigger = Engine::Animator::StringToHash("StartStun");
    static inline const int IdleBlend = Engine::Animator::StringToHash("IdleBlend");
    static inline const int RunBlend = Engine::Animator::StringToHash("RunBlend");
    static inline const int WalkBlend = Engine::Animator::StringToHash("WalkBlend");
    static inline const int AttackBlend = Engine::Animator::StringToHash("AttackBlend");
    static inline const int DeathBlend = Engine::Animator::StringToHash("DeathBlend");
    static inline const int AlertBlend = Engine::Animator::StringToHash("AlertBlend");
};

} // namespace Tarsk::Controllers

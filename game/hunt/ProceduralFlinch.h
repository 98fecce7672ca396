#pragma once
// Makes a prey recoil from a bullet without an authored hit animation. A hit turns the neck and spine
// targets of a twist-chain constraint away from the shot, and for hitDuration seconds of scaled time
// the weights of the prey's rigs follow effectorWeightCurve, scaled by the hit's stagger force
// relative to minForceForFullFlinch and weakened for hits below the body's centre.
//
// A hit during a flinch is ignored unless ForceResetFlinch came first; such a hit continues the curve
// where it first rises above the current weight, so the weights do not drop. The first frame after
// hitDuration sets each rig's weight to 0 and raises FlinchEnded once per rig (twice with two rigs);
// with no rigs a flinch never ends (nothing shows without rigs, and the game subscribes no listener).
// Angles are degrees, positions and directions world space.
#include <array>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/base/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Behaviour.h"

namespace Tarsk {

class ProceduralFlinch : public Engine::Behaviour {
public:
    static constexpr int QuantizedSamples = 100;

    Engine::Event<> FlinchEnded;

    float hitDuration = 1;
    // Rig weight over the flinch's normalised time, 0 to 1.
    Engine::AnimationCurve effectorWeightCurve;
    float maxSpineTwistAngle = 0;
    std::vector<Engine::Ref<Engine::Rig>> rigs;
    bool debugZombieShootingWithMouse = false;
    float maxSidewayRotation = 30;
    float sidewayRotationModifier = 1;
    float spineBaseRotationModifier = 0.2f;
    Engine::Ref<Engine::TwistChainConstraint> chainConstraint;
    // Authored; the flinch does not drive it.
    Engine::Ref<Engine::TwoBoneIkConstraint> leftArmTwoBoneIK;
    Engine::Ref<Engine::CapsuleCollider> capsuleCollider;

    // Rig weights to 0, the constraint's targets taken, the curve sampled at i/100.
    void Setup(float minForceForFullFlinch);
    // worldDirection: the bullet's travel; a stagger force of +infinity gives full weight.
    void OnHit(const Engine::Vector3& worldDirection, const Engine::Vector3& worldPosHitPoint, float staggerForce);
    // The flinch ends at the next frame.
    void StopFlinching() { lastHitTime = -1; }
    // Lets the next hit through while the weights keep running.
    void ForceResetFlinch() { flinching = false; }

    bool IsFlinching() const { return flinching; }
    float LastHitTime() const { return lastHitTime; }
    float StaggerResistanceFlinchWeightModifier() const { return staggerResistanceFlinchWeightModifier; }
    float HitLocationFlinchModifier() const { return hitLocationFlinchModifier; }
    const std::array<float, QuantizedSamples>& QuantizedAnimationCurve() const { return quantizedAnimationCurve; }

    ENGINE_DECLARE_FIELDS(ProceduralFlinch)

protected:
    void Awake() override;
    void Update() override;

private:
    void DebugShootWithMouse();
    // Debug only: a full-force shot from behind at the world origin.
    void ShootTheZombieFromWorldBack();

    Engine::Ref<Engine::Transform> rigEffectorSpine;
    std::array<float, QuantizedSamples> quantizedAnimationCurve{};
    Engine::Ref<Engine::Transform> rigEffectorNeck;
    float lastHitTime = 0;
    bool flinching = false;
    Engine::Quaternion rotationOffsetBetweenHeadAndWorldUp = Engine::Quaternion::identity();
    float staggerResistanceFlinchWeightModifier = 0;
    float hitLocationFlinchModifier = 1;
    float minForceForFullFlinch = 0;
};

} // namespace Tarsk

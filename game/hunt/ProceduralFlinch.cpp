/*
 * Turns a hit into target rotations once and into rig weights over time. Setup must run first,
 * since it takes the constraint's targets and samples the curve that OnHit searches. OnHit sets
 * the rotations, two weight factors and lastHitTime; Update reads the factors and the time each
 * frame to weight the rigs, and clears the flinching flag when the time is up.
 */
#include "game/hunt/ProceduralFlinch.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/time/Time.h"

namespace Tarsk {

using Engine::Quaternion;
using Engine::Vector3;

void ProceduralFlinch::Awake() {
    if (debugZombieShootingWithMouse) Setup(1);
}

void ProceduralFlinch::Setup(float minForce) {
    for (const auto& rig : rigs)
        if (rig) rig->SetWeight(0);
    // Without a constraint both targets are empty; OnHit then skips the rotations, while the rig
    // weights still run.
    rigEffectorNeck = chainConstraint ? chainConstraint->data.tipTarget : Engine::Ref<Engine::Transform>();
    rigEffectorSpine = chainConstraint ? chainConstraint->data.rootTarget : Engine::Ref<Engine::Transform>();
    // The samples cover 0 to 0.99; the curve's end at 1 is not among them.
    for (int i = 0; i < QuantizedSamples; ++i)
        quantizedAnimationCurve[i] = effectorWeightCurve.Evaluate(static_cast<float>(i) / QuantizedSamples);
    minForceForFullFlinch = minForce;
}

void ProceduralFlinch::OnHit(const Vector3& worldDirection, const Vector3& worldPosHitPoint, float staggerForce) {
    Engine::Ref<Engine::Transform> self = transform();
    const Vector3 up = self->up();
    const Vector3 right = self->right();
    const Vector3 forward = self->forward();

    // The direction from the body's origin to the hit point, flattened onto the body's own ground
    // plane.
    Vector3 d = Vector3::ProjectOnPlane((worldPosHitPoint - self->position()).normalized(), up).normalized();
    // The product is 0 for a hit straight from the front or the side and largest on the diagonals:
    // at 45 degrees it is 0.707 * 0.707 = 0.5, which with a modifier of 1 and a maxSidewayRotation
    // of 30 turns the neck by 15 degrees.
    float side = Engine::Mathf::Clamp(sidewayRotationModifier * Vector3::Dot(d, right) * std::fabs(Vector3::Dot(d, forward)),
                                      -1.0f, 1.0f);
    if (flinching) return;
    flinching = true;

    Engine::Ref<Engine::Transform> tipBone = chainConstraint ? chainConstraint->data.tip : Engine::Ref<Engine::Transform>();
    // The tip bone's lean away from the body's up, put back into both targets as a turn about the
    // body's right axis.
    float tilt = tipBone ? Vector3::Angle(tipBone->up(), up) : 0;
    rotationOffsetBetweenHeadAndWorldUp = Quaternion::AngleAxis(tilt, right);

    // Settings of 0 come from content and the scene: no least force makes every hit a full flinch, no
    // capsule height leaves the hit's place unweighed, and no duration ends the flinch at once.
    staggerResistanceFlinchWeightModifier =
        minForceForFullFlinch > 0 ? Engine::Mathf::Clamp(staggerForce / minForceForFullFlinch, 0.0f, 1.0f) : 1.0f;

    // A horizontal axis at right angles to the shot, so that turning about it bends the body along
    // the shot's path.
    Vector3 axis = Vector3::Cross(worldDirection, Vector3::up()).normalized();

    // Height of the hit above the capsule's centre in world units; without a collider it is the
    // plain world height.
    float h = worldPosHitPoint.y;
    if (capsuleCollider) h -= capsuleCollider->transform()->TransformPoint(capsuleCollider->center()).y;
    hitLocationFlinchModifier = 1;
    if (h <= 0) {
        float halfHeight = (capsuleCollider ? capsuleCollider->height() : 0) * self->localScale().y * 0.5f;
        // With a capsule height of 2 and a scale of 1, a hit 0.25 below the centre gives 1 - 0.25
        // / 1 = 0.75, and one at the very bottom gives 0. Hits above the centre keep 1.
        if (halfHeight > 0) hitLocationFlinchModifier = 1 - Engine::Mathf::Clamp(std::fabs(h) / halfHeight, 0.0f, 1.0f);
    }

    // A hit below the centre reverses the bend, and a shot travelling against the body's forward
    // reverses the sideways turn.
    float v = h >= 0 ? 1.0f : -1.0f;
    float f = Vector3::Dot(worldDirection, forward) >= 0 ? 1.0f : -1.0f;
    const Quaternion& offset = rotationOffsetBetweenHeadAndWorldUp;
    const Quaternion bodyRotation = self->rotation();

    if (rigEffectorNeck)
        rigEffectorNeck->SetRotation(offset * Quaternion::AngleAxis(-v * maxSpineTwistAngle, axis) *
                                     Quaternion::AngleAxis(side * maxSidewayRotation, Vector3::up() * -f) * bodyRotation);
    // The same turn scaled down for the base of the spine: at a modifier of 0.2, a neck turn of 15
    // degrees becomes 3.
    if (rigEffectorSpine)
        rigEffectorSpine->SetRotation(
            offset * Quaternion::AngleAxis(-v * maxSpineTwistAngle * spineBaseRotationModifier, axis) *
            Quaternion::AngleAxis(side * maxSidewayRotation * spineBaseRotationModifier, up * -f) * bodyRotation);

    // Continue the curve from where it first rises above the weight the rigs have now.
    const float now = Engine::Time::time();
    // The plain curve value without the two factors, so that it compares with the samples on the
    // same scale.
    float w = hitDuration > 0 ? effectorWeightCurve.Evaluate((now - lastHitTime) / hitDuration) : 0.0f;
    // Used when no sample lies above w; the flinch then has only its last hundredth left to run.
    int k = QuantizedSamples - 1;
    for (int i = 0; i < QuantizedSamples; ++i) {
        if (quantizedAnimationCurve[i] > w) {
            k = i;
            break;
        }
    }
    // Back-dates the hit so that Update resumes at sample k: with k = 20 and a duration of 1, the
    // hit counts as 0.2 seconds old.
    lastHitTime = now - (static_cast<float>(k) / QuantizedSamples) * hitDuration;
}

void ProceduralFlinch::Update() {
    float elapsed = Engine::Time::time() - lastHitTime;
    // The test for a positive duration also guards the division below.
    if (hitDuration > 0 && elapsed <= hitDuration) {
        float weight = staggerResistanceFlinchWeightModifier *
                       (effectorWeightCurve.Evaluate(elapsed / hitDuration) * hitLocationFlinchModifier);
        for (const auto& rig : rigs)
            if (rig) rig->SetWeight(weight);
    } else if (flinching) {
        for (const auto& rig : rigs) {
            if (rig) rig->SetWeight(0);
            // Cleared before the event, so a listener that asks IsFlinching gets false.
            flinching = false;
            FlinchEnded.Invoke();
        }
    }
    if (debugZombieShootingWithMouse) DebugShootWithMouse();
}

void ProceduralFlinch::DebugShootWithMouse() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!camera) return;
    Vector3 mouse = Engine::Input::mousePosition();
    Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector2(mouse.x, mouse.y));
    constexpr float distance = 100;
    Engine::DebugDraw::Ray(ray.origin(), ray.direction() * distance, Engine::Color(1, 0, 1, 1), 1);
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(ray, hit, distance))
        OnHit(ray.direction(), hit.point(), std::numeric_limits<float>::infinity());
}

void ProceduralFlinch::ShootTheZombieFromWorldBack() {
    // Vector3::zero() is the world origin, so the body's own position decides where on it this hit
    // counts.
    OnHit(Vector3::back(), Vector3::zero(), std::numeric_limits<float>::infinity());
}

} // namespace Tarsk

// The stored fields of ProceduralFlinch's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::ProceduralFlinch, Engine::Behaviour, hitDuration, effectorWeightCurve,
                             maxSpineTwistAngle, rigs, debugZombieShootingWithMouse, maxSidewayRotation,
                             sidewayRotationModifier, spineBaseRotationModifier, chainConstraint, leftArmTwoBoneIK,
                             capsuleCollider)

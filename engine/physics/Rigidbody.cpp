/*
 * Keeps a body's cached world pose in step with its transform and gathers velocity and force for
 * the physics world, which the body joins on enable and leaves on disable. A pose read first pulls
 * from the transform if its change count differs from the one noted at the last sync. A pose write
 * syncs, changes one half of the cache, then pushes both halves back and notes the new count.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Rigidbody::CheckCanAddTo(const SceneObject& object) const {
    if (object.GetComponent<Rigidbody>())
        throw InvalidOperationException("The object '" + object.name() + "' already has a Rigidbody");
}

void Rigidbody::OnEnable() {
    hasPose_ = false;
    detail::PhysicsWorld::Get().Register(this);
}

void Rigidbody::OnDisable() { detail::PhysicsWorld::Get().Unregister(this); }

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // A body let go starts from rest where its transform is.
    velocity_ = force_ = Vector3::zero();
    hasPose_ = false;
}

void Rigidbody::SetMass(float mass) {
    // The negated test also refuses NaN, for which every comparison is false.
    if (!(mass > 0) || !std::isfinite(mass)) throw ArgumentOutOfRangeException("mass");
    mass_ = mass;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!isKinematic_) velocity_ = velocity;
}

void Rigidbody::SyncFromTransform() const {
    const Transform& t = *owner()->transformPointer();
    if (isKinematic_ || !hasPose_ || t.localChangeCount() != writtenStamp_) {
        position_ = t.position();
        rotation_ = t.rotation();
        hasPose_ = true;
        writtenStamp_ = t.localChangeCount();
    }
}

void Rigidbody::WritePose() {
    Transform& t = *owner()->transformPointer();
    t.SetPositionAndRotation(position_, rotation_);
    // Taken after the write, so the next sync does not mistake the body's own move for an outside
    // one.
    writtenStamp_ = t.localChangeCount();
    hasPose_ = true;
}

Vector3 Rigidbody::position() const {
    SyncFromTransform();
    return position_;
}

void Rigidbody::SetPosition(const Vector3& position) {
    // WritePose writes position and rotation together, so a stale rotation here would undo a turn
    // made through the transform.
    SyncFromTransform();
    position_ = position;
    WritePose();
}

Quaternion Rigidbody::rotation() const {
    SyncFromTransform();
    return rotation_;
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    SyncFromTransform();
    rotation_ = rotation;
    WritePose();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    // With mass 2, an impulse of 6 adds 3 to the velocity at once, while a force of 6 only joins
    // the sum in force_.
    if (mode == ForceMode::Impulse)
        velocity_ += force / mass_;
    else
        force_ += force;
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    (void)position;
    AddForce(force, mode);
}

} // namespace Engine

// The stored fields of Rigidbody's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Rigidbody, Behaviour, isKinematic_, useGravity_, mass_)

/*
 * Holds one body at a stored pose in another body's frame. Connecting a body drops the stored pose
 * and captures a new one at once if both bodies are there; if not, the capture waits for an Apply
 * that finds both. Apply then turns the stored pose back into world space.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/base/Exceptions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void FixedJoint::DeclareFields(FieldList<FixedJoint>& f) {
    f.Inherit<Behaviour>();
    f("connectedBody", &FixedJoint::connectedBody_);
}

void FixedJoint::SetConnectedBody(const Ref<Rigidbody>& body) {
    if (body && body.get() == GetComponent<Rigidbody>().get())
        throw ArgumentException("A FixedJoint cannot connect its own Rigidbody");
    connectedBody_ = body;
    captured_ = false;
    CaptureRelativePose();
}

bool FixedJoint::CaptureRelativePose() {
    if (captured_) return true;
    Rigidbody* own = GetComponent<Rigidbody>().get();
    Rigidbody* other = connectedBody_.get();
    if (!own || !other) return false;
    // With the other body unrotated at (1,0,0) and this one at (3,0,0), relativePosition_ is
    // (2,0,0). If the other then turns 180 degrees about y, Apply puts this body at (-1,0,0).
    Quaternion inverse = Quaternion::Inverse(other->rotation());
    relativePosition_ = inverse * (own->position() - other->position());
    relativeRotation_ = inverse * own->rotation();
    captured_ = true;
    return true;
}

void FixedJoint::Apply() {
    Rigidbody* own = GetComponent<Rigidbody>().get();
    Rigidbody* other = connectedBody_.get();
    if (!own || !other || !own->isActiveAndEnabled() || !CaptureRelativePose()) return;
    Quaternion rotation = other->rotation();
    own->position_ = other->position() + rotation * relativePosition_;
    own->rotation_ = rotation * relativeRotation_;
    own->velocity_ = own->force_ = Vector3::zero();
    own->WritePose();
}

void FixedJoint::OnEnable() { detail::PhysicsWorld::Get().Register(this); }

void FixedJoint::OnDisable() { detail::PhysicsWorld::Get().Unregister(this); }

} // namespace Engine

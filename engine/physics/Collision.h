#pragma once
// A new contact of a moving body, as one side sees it: everything is of the other side except the
// contact's `thisCollider`. `relativeVelocity` is the other side's velocity minus this side's; the
// contact normal points from the other side towards this one.
#include "engine/base/Exceptions.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
public:
    Collision() = default;
    Collision(const Ref<Collider>& collider, const Ref<Rigidbody>& rigidbody, const Ref<SceneObject>& sceneObject,
              const Vector3& relativeVelocity, const ContactPoint& contact)
        : collider_(collider), rigidbody_(rigidbody), sceneObject_(sceneObject), relativeVelocity_(relativeVelocity),
          contact_(contact) {}

    Ref<Collider> collider() const { return collider_; }
    Ref<Rigidbody> rigidbody() const { return rigidbody_; }
    // The other side's body's object, or its collider's when it has no body.
    Ref<SceneObject> sceneObject() const { return sceneObject_; }
    Ref<Transform> transform() const { return sceneObject_ ? sceneObject_->transform() : Ref<Transform>(); }
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    int contactCount() const { return 1; }
    // ArgumentOutOfRangeException outside 0..contactCount-1.
    ContactPoint GetContact(int index) const {
        if (index != 0) throw ArgumentOutOfRangeException("index");
        return contact_;
    }

private:
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Ref<SceneObject> sceneObject_;
    Vector3 relativeVelocity_;
    ContactPoint contact_;
};

// Implemented by behaviours that want to hear of new contacts of their object (its body, or its
// collider when it has none). Handlers that throw are logged and the others still run.
class ICollisionEnterHandler {
public:
    virtual ~ICollisionEnterHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

} // namespace Engine

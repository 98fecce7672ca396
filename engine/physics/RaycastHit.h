#pragma once
// What a ray cast hit: the collider, where, the outward surface normal there and how far along the ray.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Engine {

class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(const Ref<Collider>& collider, const Vector3& point, const Vector3& normal, float distance)
        : collider_(collider), point_(point), normal_(normal), distance_(distance) {}

    Ref<Collider> collider() const { return collider_; }
    Vector3 point() const { return point_; }
    Vector3 normal() const { return normal_; }
    float distance() const { return distance_; }
    Ref<Rigidbody> rigidbody() const { return collider_ ? collider_->attachedRigidbody() : Ref<Rigidbody>(); }
    Ref<Transform> transform() const { return collider_ ? collider_->transform() : Ref<Transform>(); }

private:
    Ref<Collider> collider_;
    Vector3 point_;
    Vector3 normal_;
    float distance_ = 0;
};

} // namespace Engine

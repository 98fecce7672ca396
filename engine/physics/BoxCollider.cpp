#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

void BoxCollider::BuildShape(const Transform& transform, detail::PhysicsShape& shape) const {
    Vector3 scale = transform.lossyScale();
    shape = {};
    shape.kind = detail::ShapeKind::Box;
    shape.center = transform.TransformPoint(center_);
    shape.rotation = transform.rotation();
    shape.halfExtents = Vector3(std::abs(size_.x * scale.x), std::abs(size_.y * scale.y), std::abs(size_.z * scale.z)) * 0.5f;
}

} // namespace Engine

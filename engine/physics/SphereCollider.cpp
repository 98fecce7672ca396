#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

void SphereCollider::BuildShape(const Transform& transform, detail::PhysicsShape& shape) const {
    Vector3 scale = transform.lossyScale();
    shape = {};
    shape.kind = detail::ShapeKind::Sphere;
    shape.center = transform.TransformPoint(center_);
    shape.radius = std::abs(radius_) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

} // namespace Engine

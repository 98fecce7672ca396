/*
 * Builds a world-space sphere and its placement from the local centre and radius and the given
 * frame.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

void SphereCollider::BuildShape(const detail::WorldFrame& frame, detail::PhysicsShape& shape,
                              detail::ShapePlacement& placement) const {
    Vector3 scale = frame.scale;
    shape = {};
    shape.kind = detail::ShapeKind::Sphere;
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the absolute values keep a mirrored scale from
    // making the radius negative.
    shape.radius = std::abs(radius_) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    placement = {frame.Linear(center_), Vector3::zero()};
    detail::Place(shape, placement, frame.translation);
}

} // namespace Engine

// The stored fields of SphereCollider's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::SphereCollider, Collider, center_, radius_)
